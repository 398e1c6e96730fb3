#pragma once
// The OpenGL the renderer draws with: 3.3 core through libepoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. The renderer uses only what both have; its shaders are written
// once, without a version line, and ShaderProgram puts this target's in front.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <emscripten/html5.h>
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
// What draws. WebGL names itself as the renderer; the GPU's own name is behind an extension.
inline const char* GlRendererText() {
    emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), "WEBGL_debug_renderer_info");
    constexpr GLenum kUnmaskedRenderer = 0x9246;
    const GLubyte* name = glGetString(kUnmaskedRenderer);
    return reinterpret_cast<const char*>(name ? name : glGetString(GL_RENDERER));
}
// ES needs the precisions spelled out; high everywhere, as the desktop has it.
inline constexpr const char* kShaderHead =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
inline constexpr GlContextNeed kGlContext{3, 3, false};
inline int GlVersion() { return epoxy_gl_version(); }
inline const char* GlRendererText() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }
inline constexpr const char* kShaderHead = "#version 330 core\n";
#endif

}  // namespace engine
