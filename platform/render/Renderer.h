#pragma once
// Draws one frame into an off-screen target: the scene as the active camera sees it, then
// 2D quads on top (the UI and overlays) in the order they are given. The target can be read
// back (screenshots, tests) and copied to the window. Needs a current GL context; the
// renderer only reads the scene, it never changes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "Gl.h"
#include <glm/glm.hpp>

#include "GpuLifetime.h"
#include "Image.h"
#include "OffscreenTarget.h"
#include "MeshBatches.h"
#include "SkyDrawer.h"
#include "ShaderProgram.h"
#include "TerrainDrawer.h"
#include "TextureCache.h"

namespace engine {

class Camera;
class Mesh;
class World;
class MeshRenderer;
struct Material;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
    int uploads = 0;  // meshes and pictures sent to the GPU during the frame
};

struct Vertex2D {
    glm::vec2 position;  // pixels from the top-left corner of the frame
    glm::vec2 uv;
    glm::vec4 color;
};

class Renderer {
public:
    // Draws the world in the given context, which must be current and outlive the renderer, as
    // the world must.
    Renderer(World& world, std::weak_ptr<GpuContext> context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    TextureCache& Textures() { return textures_; }

    // Anti-aliasing: samples a pixel, 0 or 1 for none (the software renderer cannot afford it).
    void SetSamples(int samples) { samples_ = samples; }
    int Samples() const { return samples_; }
    // The scene's resolution as a part of the frame's (kLowestSceneScale to 1): below 1 the scene
    // is drawn into a smaller target and scaled up under the UI, which stays at full resolution.
    static constexpr float kLowestSceneScale = 0.5f;
    void SetSceneScale(float scale);
    float SceneScale() const { return sceneScale_; }
    // The scene's pixels in the frame begun last.
    glm::ivec2 SceneSize() const;
    // The cheaper ground (TerrainDrawer::SetEconomy), for the software renderer.
    void SetEconomy(bool on) { terrain_->SetEconomy(on); }
    bool Economy() const { return terrain_->Economy(); }

    // Every renderer batched when it may be (true), or each drawn on its own (to compare pictures).
    void SetBatching(bool on) { batches_.enabled = on; }

    // Sends every mesh and picture of the world's renderers to the GPU, hidden ones too, and the
    // terrain: for a scene just built, so the frames that first show them do not pay for it.
    void Prepare();
    // While on, frames also draw a few unseen pixels with every drawing state later frames may
    // first need (particles of both blends, a see-through mesh, pictures of every shape and
    // wrap): a software driver compiles a shader for each state on first use, and would do it in
    // the frame a panel opens. For the unseen frame drawn before a scene's first.
    void SetWarming(bool on) { warming_ = on; }

    // Where a frame is drawn: straight into the window's own frame buffer (no full-screen copy
    // a frame), or kept off-screen too, to be read back (screenshots, tests).
    enum class Destination { Window, Kept };
    // Starts a frame of the given size in pixels, cleared to the active camera's background
    // colour (a dark one when there is no camera).
    void BeginFrame(glm::ivec2 size, Destination to = Destination::Kept);
    // Every frame kept, whatever its destination (tests that read the window's frames).
    void KeepFrames(bool on) { keepFrames_ = on; }
    // The world's scene through its Camera::Active(), over the cleared frame.
    void DrawScene();
    // 2D drawing on top of the scene; texture 0 draws flat colour.
    void DrawRect(const glm::vec4& rect, const glm::vec4& color, GLuint texture = 0,
                  const glm::vec4& uvRect = {0, 0, 1, 1});
    void DrawTriangles(const std::vector<Vertex2D>& triangles, GLuint texture = 0);
    // Limits 2D drawing to a rectangle (x, y, w, h in pixels) until ClearClip.
    void SetClip(const glm::vec4& rect);
    void ClearClip();
    // Finishes the 2D drawing of the frame.
    void EndFrame();

    glm::ivec2 FrameSize() const { return size_; }
    // The finished frame, top row first, opaque (a kept frame's; empty otherwise).
    Image ReadFrame();
    bool FrameKept() const { return kept_; }
    // A kept frame goes to the window's own frame buffer, scaled to its drawable size.
    void Present(glm::ivec2 drawableSize);

    const RenderStats& Stats() const { return stats_; }
    const TerrainDrawer& Terrain() const { return *terrain_; }

private:
    friend class MeshBatches;
    // The mesh's copy in this renderer's context, sent again when the mesh changed.
    MeshOnGpu Upload(Mesh& mesh);

    struct Particle3D {
        glm::vec3 position;
        float size;
        glm::vec4 color;
        float distance;
        bool additive;
    };
    void CloseScene();  // the scaled scene into the frame, before the 2D drawing
    void DrawPictureShapes();  // the 2D part of warming: a pixel of each texture shape and wrap
    bool warming_ = false;
    std::vector<GlTexture> shapes_;  // the textures it draws, made on first use
    struct SingleMesh {  // an opaque mesh drawn on its own (not in a batch)
        MeshRenderer* renderer;
        glm::mat4 model;
        float distance;  // from the eye
    };
    std::vector<SingleMesh> singles_;  // kept: no allocation a frame
    void DrawMesh(Mesh& mesh, const glm::mat4& model, const std::vector<std::shared_ptr<Material>>& materials,
                  bool transparentPass);
    void DrawParticles(const Camera& camera, std::vector<Particle3D>& quads);
    void Flush2D();
    long Uploads() const;

    World& world_;
    std::weak_ptr<GpuContext> context_;
    long meshUploads_ = 0;
    TextureCache textures_;
    std::unique_ptr<ShaderProgram> meshShader_;
    MeshBatches batches_;
    std::unique_ptr<ShaderProgram> particleShader_;
    std::unique_ptr<ShaderProgram> uiShader_;
    OffscreenTarget frame_{"the off-screen frame"};
    OffscreenTarget multisample_{"anti-aliasing"};
    OffscreenTarget scene_{"the scene at a reduced resolution"};
    GLuint drawTarget_ = 0;  // the window, the kept frame, or the anti-aliased form of either
    bool kept_ = true;       // this frame is drawn into frame_
    bool keepFrames_ = false;
    float sceneScale_ = 1.0f;
    bool sceneOpen_ = false;  // the scene's own target is bound
    glm::ivec2 size_{0};
    GLuint quadVao_ = 0;
    GLuint quadVbo_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiVbo_ = 0;
    std::vector<Vertex2D> uiVertices_;
    GLuint uiTexture_ = 0;
    std::unique_ptr<TerrainDrawer> terrain_;
    std::unique_ptr<SkyDrawer> sky_;
    int samples_ = 0;
    RenderStats stats_;
    long uploadsBefore_ = 0;  // Uploads() when the frame began
};

}  // namespace engine
