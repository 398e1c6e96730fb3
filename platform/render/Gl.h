#pragma once
// The OpenGL the renderer draws with: 3.3 core through libepoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. The renderer uses only what both have; its shaders are written
// once, without a version line, and ShaderProgram puts this target's in front.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// The context the window asks for, and the version it must get (major * 10 + minor).
struct GlContextNeed {
    int major;
    int minor;
    bool es;
};

#ifdef __EMSCRIPTEN__
inline constexpr GlContextNeed kGlContext{3, 0, true};
inline int GlVersion() { return 30; }  // WebGL 2 is ES 3.0 whole, or no context at all
// ES needs the precisions spelled out; high everywhere, as the desktop has it.
inline constexpr const char* kShaderHead =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
inline constexpr GlContextNeed kGlContext{3, 3, false};
inline int GlVersion() { return epoxy_gl_version(); }
inline constexpr const char* kShaderHead = "#version 330 core\n";
#endif

}  // namespace engine
