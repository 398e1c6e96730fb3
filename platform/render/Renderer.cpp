/*
 * Draws a world frame by frame: BeginFrame picks and clears a target, DrawScene fills it, the 2D
 * calls gather triangles on top, and EndFrame sends out what is waiting and resolves the samples.
 * The scene may go to a smaller target, which the first 2D call (or EndFrame) scales up, so
 * DrawScene has to come before the 2D drawing. Meshes reach the GPU through Upload when first
 * drawn or when changed. ReadFrame and Present work on a kept frame after EndFrame. The GL context
 * must be current throughout.
 */
#include "Renderer.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "Camera.h"
#include "Frustum.h"
#include "GpuLifetime.h"
#include "Light.h"
#include "Material.h"
#include "Mesh.h"
#include "MeshBatches.h"
#include "MeshRenderer.h"
#include "ParticleEmitter.h"
#include "Sky.h"
#include "SkyDrawer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// Has to equal the array sizes written as 8 in kMeshFragment, since DrawScene sends up to this
// many lights.
constexpr int kMaxPointLights = 8;

// A batch (MeshBatches) gives each instance its model and normal matrices and colour.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aInstanceModel;
layout(location = 7) in mat3 aInstanceNormal;
layout(location = 10) in vec4 aInstanceColor;
uniform int uInstanced;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    bool instanced = uInstanced == 1;
    vec4 world = (instanced ? aInstanceModel : uModel) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = (instanced ? aInstanceNormal : uNormalMatrix) * aNormal;
    vColor = instanced ? aInstanceColor : uColor;
    vUv = aUv * uUvScale + uUvOffset;
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#define uColor vColor
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPositions[8];
uniform vec3 uPointColors[8];
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
vec3 Fogged(vec3 c) {
    if (uFogRange.y <= uFogRange.x) return c;
    float f = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return mix(c, uFogColor, f * f * (3.0 - 2.0 * f));
}
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    if (uUnlit == 1) { fragColor = vec4(Fogged(base.rgb + uEmission), base.a); return; }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - vWorld;
        float d = length(toLight);
        float reach = clamp(1.0 - d / uPointPositions[i].w, 0.0, 1.0);
        float facing = max(dot(n, toLight / max(d, 1e-4)), 0.0);
        light += uPointColors[i] * (reach * reach * facing);
    }
    fragColor = vec4(Fogged(base.rgb * light + uEmission), base.a);
}
)";

// The corners arrive in world space, already turned to the camera by DrawParticles, so no model
// matrix is needed.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Positions are frame pixels from the top left with y downwards. In a frame 800 wide x = 400 lands
// at 0; y = 0 gives -1, which the sign change turns into GL's top, +1.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uFrameSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uFrameSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Plain colours use this too: DrawTriangles gives them the white texture, which leaves the vertex
// colour as it is.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// The GPU copy of a mesh; freed with the mesh while its context lives.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<GpuContext> context;
    ~GpuMesh() {
        // Without their context these names mean nothing, or could name objects of another one, so
        // no GL call is made.
        if (context.expired()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// One vertex as it lies in the buffer. Upload describes these members to locations 0, 1 and 2 of
// kMeshVertex, so a change here needs one there.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

}  // namespace

// Returns the mesh's vertex array and index count, filling the buffers first when the mesh has no
// copy in this context or its version has moved on. DrawMesh calls it for each draw, so an
// unchanged mesh returns early. A changed mesh keeps its GL objects and gets new contents.
MeshOnGpu Renderer::Upload(Mesh& mesh) {
    auto* gpu = static_cast<GpuMesh*>(mesh.gpu.get());
    const bool ours = gpu && MadeIn(gpu->context, context_);
    if (ours && mesh.gpuVersion == mesh.Version()) return {gpu->vao, gpu->indexCount};
    if (!ours) {
        auto made = std::make_shared<GpuMesh>();
        made->context = context_;
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vbo);
        glGenBuffers(1, &made->ebo);
        gpu = made.get();
        mesh.gpu = made;
    }
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        // Normals and uvs may be fewer than the positions: the vertices left over get an upward
        // normal and uv 0 instead of a read past the end.
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    }
    // Triangles naming a vertex that does not exist are dropped, not handed to the driver.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    size_t dropped = 0;
    // One or two indices left at the end make no triangle and are passed over without being
    // counted: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* t = &mesh.indices[i];
        if (t[0] < vertices.size() && t[1] < vertices.size() && t[2] < vertices.size()) {
            indices.insert(indices.end(), t, t + 3);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) Log::Warning("mesh has " + std::to_string(dropped) + " triangles with bad indices; not drawn");
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The bound vertex array records this binding, so the index buffer must stay bound until the
    // array is unbound below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Has to come while the mesh's vertex array is still bound, because attribute settings are
    // recorded in whichever array is bound.
    batches_.BindInstanceStream();
    glBindVertexArray(0);
    gpu->indexCount = static_cast<GLsizei>(indices.size());
    mesh.gpuVersion = mesh.Version();
    // Counts refills as well as first uploads; EndFrame reports the frame's share.
    ++meshUploads_;
    return {gpu->vao, gpu->indexCount};
}

namespace {

// Vertex layout shared by particles and 2D quads: position, uv, colour.
template <class V, int PositionSize>
void SetUpQuadVao(GLuint vao, GLuint vbo) {
    // The array remembers which buffer each attribute reads, so later draws put new data into the
    // same buffer and need not describe it again.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, PositionSize, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
    glBindVertexArray(0);
}

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Judged by the material's own alpha; a texture with see-through parts does not count. DrawMesh
// uses the same test for both passes, so a submesh is drawn in exactly one of them.
bool IsTransparent(const Material& m) { return m.color.a < 0.999f; }

// With fewer materials than submeshes the last one serves the rest: of two materials, submesh 3
// gets index 1. An empty list or a null entry gives the default material, so the caller always has
// one to draw with.
const Material& MaterialFor(const std::vector<std::shared_ptr<Material>>& materials, size_t index) {
    static const Material fallback;
    if (materials.empty()) return fallback;
    const auto& m = materials[std::min(index, materials.size() - 1)];
    return m ? *m : fallback;
}

}  // namespace

// The context must be current already, as shaders, vertex arrays and buffers are made here. The
// quad buffers are only described; their contents come with each draw.
Renderer::Renderer(World& world, std::weak_ptr<GpuContext> context)
    : world_(world), context_(std::move(context)), textures_(world.resources()) {
    meshShader_ = std::make_unique<ShaderProgram>(kMeshVertex, kMeshFragment, "mesh");
    particleShader_ = std::make_unique<ShaderProgram>(kParticleVertex, kParticleFragment, "particles");
    uiShader_ = std::make_unique<ShaderProgram>(kUiVertex, kUiFragment, "ui");
    terrain_ = std::make_unique<TerrainDrawer>(textures_);
    sky_ = std::make_unique<SkyDrawer>();
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    SetUpQuadVao<ParticleVertex, 3>(quadVao_, quadVbo_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    SetUpQuadVao<Vertex2D, 2>(uiVao_, uiVbo_);
}

// Needs the context current. The terrain drawer was handed textures_, so it goes first, while the
// cache still stands.
Renderer::~Renderer() {
    terrain_.reset();
    sky_.reset();
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVbo_);
    // These were made by TextureCache::Upload directly and are held here, so they are freed by
    // hand.
    for (GlTexture& t : shapes_) TextureCache::Free(t);
}

// Takes effect at the next BeginFrame; a frame already begun keeps the target it chose.
void Renderer::SetSceneScale(float scale) { sceneScale_ = std::clamp(scale, kLowestSceneScale, 1.0f); }

// The size the scene is drawn at, from one pixel a side up to the full frame. Example: 1280x720 at
// 0.8 gives 1024x576; 1024 is a power of two, so the result is 1023x576.
glm::ivec2 Renderer::SceneSize() const {
    const glm::vec2 scaled = glm::round(glm::vec2(size_) * sceneScale_);
    glm::ivec2 side = glm::clamp(glm::ivec2(scaled), glm::ivec2(1), size_);
    // A full-size scene is returned untouched, since BeginFrame compares the result with size_ to
    // decide whether a scaling copy is needed.
    if (side == size_) return side;
    // A software driver builds the scaling copy's shader anew for each mix of power-of-two sides;
    // a reduced scene never has one, so the one shader built before the first frame serves all.
    for (int i = 0; i < 2; ++i) {
        // A power of two shares no bit with the number below it. A side of 2 is left alone,
        // because 1 is a power of two as well.
        if (side[i] > 2 && (side[i] & (side[i] - 1)) == 0) --side[i];
    }
    return side;
}

// A running total of mesh and texture uploads; a frame's own count is the difference between
// BeginFrame and EndFrame.
long Renderer::Uploads() const { return meshUploads_ + textures_.Loads(); }

// Sends meshes, their textures and the terrain to the GPU ahead of time, work that would otherwise
// fall in the middle of the frame that first shows them. Calling it again skips meshes that have
// not changed.
void Renderer::Prepare() {
    for (MeshRenderer* r : world_.FindAllComponents<MeshRenderer>(true)) {
        if (!r->mesh) continue;
        Upload(*r->mesh);
        for (const auto& m : r->materials) {
            if (m) textures_.Get(m->texture);
        }
    }
    terrain_->Prepare(world_);
}

// Picks the target in steps, each with a fallback: the kept frame or else the window (0), the
// multisampled target or else that one, and the reduced scene or else drawing at full size. The
// bind comes after the Ensure calls because these can leave their own framebuffer bound.
void Renderer::BeginFrame(glm::ivec2 size, Destination to) {
    // An empty window counts as one pixel, so the aspect ratio never divides by zero.
    size_ = glm::max(size, glm::ivec2(1));
    // When the off-screen frame cannot be made, drawing goes straight to the window, and ReadFrame
    // and Present then have nothing to work on.
    kept_ = (to == Destination::Kept || keepFrames_) && frame_.Ensure(0, size_);
    const GLuint finished = kept_ ? frame_.Fbo() : 0;
    drawTarget_ = samples_ > 1 && multisample_.Ensure(samples_, size_) ? multisample_.Fbo() : finished;
    // The scene at a reduced scale goes to its own target, scaled up under the UI once the 2D
    // drawing begins; the UI is always drawn at the frame's full size.
    const glm::ivec2 scene = SceneSize();
    sceneOpen_ = scene != size_ && scene_.Ensure(0, scene);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneOpen_ ? scene_.Fbo() : drawTarget_);
    glViewport(0, 0, sceneOpen_ ? scene.x : size_.x, sceneOpen_ ? scene.y : size_.y);
    // Clearing obeys the scissor box, so a clip left over from earlier 2D drawing would leave part
    // of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    // Cleared once, to the active camera's sky when there is one (a full-frame clear is not free
    // under a software renderer).
    glm::vec4 ground(0.08f, 0.08f, 0.1f, 1.0f);
    if (Camera* camera = Camera::Active(world_)) ground = camera->backgroundColor;
    glClearColor(ground.r, ground.g, ground.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_ = RenderStats{};
    uploadsBefore_ = Uploads();
    uiVertices_.clear();
    uiTexture_ = 0;
}

// Without an active camera the frame stays as BeginFrame cleared it. Opaque things come first and
// fill the depth buffer, then the sky, then see-through meshes and particles, which need the
// finished picture behind them to blend with.
void Renderer::DrawScene() {
    Camera* camera = Camera::Active(world_);
    if (!camera) return;

    // Taken from the full frame, not the reduced scene, whose sides are rounded and may be a pixel
    // short; scaling up brings the shape back.
    float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
    glm::mat4 viewProjection = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    glm::vec3 eye = camera->transform().Position();

    // The brightest directional light is the sun; the nearest point lights light the scene.
    SceneView view{viewProjection, eye, glm::normalize(glm::vec3(0.3f, 1.0f, -0.4f)), glm::vec3(0.0f),
                          glm::vec3(0.55f)};
    Light* sun = nullptr;
    std::vector<Light*> points;
    for (Light* l : world_.FindAllComponents<Light>()) {
        if (!l->IsActiveAndEnabled()) continue;
        // Lights that are not point lights compete to be the sun, and on equal intensity the first
        // one found stays.
        if (l->type == LightType::Point) {
            points.push_back(l);
        } else if (!sun || l->intensity > sun->intensity) {
            sun = l;
        }
    }
    // With no sun the view keeps its defaults, no sunlight and an even ambient of 0.55, so the
    // scene still shows.
    if (sun) {
        // The shader wants the direction towards the sun, the opposite of the way the light
        // shines.
        view.sunDirection = -glm::normalize(sun->transform().Forward());
        view.sunColor = sun->color * sun->intensity;
        view.ambient = sun->ambient;
    }
    std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
        return glm::distance(a->transform().Position(), eye) < glm::distance(b->transform().Position(), eye);
    });
    // The arrays below hold no more than this. The lights cut off here lose their glow as well,
    // since the glow loop walks the same list.
    if (points.size() > kMaxPointLights) points.resize(kMaxPointLights);
    glm::vec4 pointPositions[kMaxPointLights];
    glm::vec3 pointColors[kMaxPointLights];
    for (size_t i = 0; i < points.size(); ++i) {
        // The shader divides by the range, so it is kept above zero.
        pointPositions[i] = glm::vec4(points[i]->transform().Position(), std::max(points[i]->range, 0.01f));
        // A brake light at intensity 8 is a strong red patch, at 4 a dim one.
        pointColors[i] = points[i]->color * (points[i]->intensity * 0.1f);
    }

    const Sky* skyLook = Sky::Active(world_);
    if (skyLook) {
        view.fogColor = skyLook->horizon;
        view.fogRange = {skyLook->fogStart, skyLook->fogEnd};
    }

    // All of this is set anew because the 2D drawing turns depth testing and culling off.
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky pass at the far plane, where the cleared depth is already 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    ShaderProgram& s = *meshShader_;
    s.Use();
    s.Set("uViewProjection", viewProjection);
    s.Set("uSunDirection", view.sunDirection);
    s.Set("uSunColor", view.sunColor);
    s.Set("uAmbient", view.ambient);
    s.Set("uEye", eye);
    s.Set("uFogColor", view.fogColor);
    s.Set("uFogRange", view.fogRange);
    s.Set("uPointCount", static_cast<int>(points.size()));
    s.SetArray("uPointPositions", pointPositions, static_cast<int>(points.size()));
    s.SetArray("uPointColors", pointColors, static_cast<int>(points.size()));
    s.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    // A mesh with something see-through in it, held back until the opaque ones are drawn.
    struct Later {
        MeshRenderer* renderer;
        float distance;
    };
    std::vector<Later> transparent;
    // What the camera cannot see is left out: outside the view, or under the ground.
    terrain_->Prepare(world_);
    const Frustum frustum(viewProjection);
    // Tests the mesh's box in world space. The absolute values of the matrix give the upright box
    // around the turned one: a cube of half size 1 turned 45 degrees about y reaches 0.71 + 0.71 =
    // 1.41 in x and z.
    auto hidden = [&](const Mesh& mesh, const glm::mat4& model) {
        const MeshBounds& b = mesh.Bounds();
        // An empty mesh has no box to test and nothing to draw.
        if (b.empty) return true;
        const glm::vec3 centre = glm::vec3(model * glm::vec4((b.lo + b.hi) * 0.5f, 1.0f));
        const glm::mat3 reach = glm::mat3(glm::vec3(glm::abs(model[0])), glm::vec3(glm::abs(model[1])), glm::vec3(glm::abs(model[2])));
        const glm::vec3 half = reach * ((b.hi - b.lo) * 0.5f);
        const glm::vec3 lo = centre - half, hi = centre + half;
        // Past the haze's end a surface is the haze's colour whatever it is: the sky shows instead.
        const bool pastHaze = view.fogRange.y > view.fogRange.x && glm::distance(eye, glm::clamp(eye, lo, hi)) > view.fogRange.y;
        // The haze distance is measured to the box's nearest point (0 when the eye is inside), so
        // a large mesh stays while part of its box is within the haze.
        return pastHaze || frustum.Outside(lo, hi) || terrain_->Hides(lo, hi, eye, camera->nearClip);
    };
    // Opaque meshes nearest first: under the software renderer a pixel that a nearer one has
    // covered already fails the depth test before its shading is paid for.
    singles_.clear();
    for (MeshRenderer* r : world_.FindAllComponents<MeshRenderer>()) {
        if (!r->IsActiveAndEnabled() || !r->mesh) continue;
        glm::mat4 model = r->transform().LocalToWorld();
        if (hidden(*r->mesh, model)) continue;
        const float distance = glm::distance(glm::vec3(model[3]), eye);
        // What the batches do not take is drawn on its own.
        if (!batches_.Add(*r, model)) singles_.push_back({r, model, distance});
        // A mesh with both kinds of material may be drawn in both passes, and DrawMesh picks the
        // submeshes that belong to each.
        bool anyTransparent = r->materials.empty() ? false : std::any_of(r->materials.begin(), r->materials.end(), [](auto& m) {
            return m && IsTransparent(*m);
        });
        if (anyTransparent) transparent.push_back({r, distance});
    }
    // The stable sort keeps meshes at equal distance in the order they were found.
    std::stable_sort(singles_.begin(), singles_.end(),
                     [](const SingleMesh& a, const SingleMesh& b) { return a.distance < b.distance; });
    for (const SingleMesh& m : singles_) DrawMesh(*m.renderer->mesh, m.model, m.renderer->materials, false);

    batches_.Draw(*this, s, textures_, stats_);

    terrain_->Draw(view, stats_);
    // The sky fills only what nothing opaque covers (it lies on the far plane).
    if (skyLook) sky_->Draw(*skyLook, viewProjection, eye, view.sunDirection);
    // The terrain and sky drawers may have put another program in use, and DrawMesh sets its
    // uniforms on the mesh shader.
    s.Use();

    // A warming frame's samples sit just past the near plane, a hundredth of a metre wide.
    const glm::vec3 ahead = eye + camera->transform().Forward() * (camera->nearClip * 2.0f + 0.1f);
    if (warming_) {
        // The blended mesh path runs here even when the world has nothing see-through to show.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawMesh(*Mesh::Box(), glm::scale(glm::translate(glm::mat4(1.0f), ahead), glm::vec3(0.01f)),
                 {Material::Make({1, 1, 1, 0.5f})}, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // See-through surfaces last, farthest first.
    if (!transparent.empty()) {
        std::sort(transparent.begin(), transparent.end(), [](const Later& a, const Later& b) { return a.distance > b.distance; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Depth is still tested, so opaque things hide these surfaces, but not written, so one
        // see-through surface does not cut away another drawn after it.
        glDepthMask(GL_FALSE);
        for (const Later& t : transparent) {
            DrawMesh(*t.renderer->mesh, t.renderer->transform().LocalToWorld(), t.renderer->materials, true);
        }
        glDepthMask(GL_TRUE);
    }

    // One list for all the emitters, so that DrawParticles can order their squares among each
    // other.
    std::vector<Particle3D> quads;
    for (ParticleEmitter* e : world_.FindAllComponents<ParticleEmitter>()) {
        if (!e->IsActiveAndEnabled()) continue;
        for (const auto& p : e->Particles()) {
            quads.push_back({p.position, e->SizeOf(p), e->ColorOf(p), glm::distance(p.position, eye), false});
        }
    }
    // Counted before the warming samples and light glows join the list, so the figure holds real
    // particles.
    stats_.particles = static_cast<int>(quads.size());
    if (warming_) {
        for (bool additive : {false, true}) quads.push_back({ahead, 0.01f, glm::vec4(1, 1, 1, 0.5f), 0, additive});
    }
    for (Light* l : points) {
        // Intensity 8 or more gives a full glow 0.5 across; 4 gives one 0.375 across at half
        // strength.
        float glow = std::clamp(l->intensity / 8.0f, 0.0f, 1.0f);
        quads.push_back({l->transform().Position(), 0.25f + 0.25f * glow, glm::vec4(l->color, glow),
                         glm::distance(l->transform().Position(), eye), true});
    }
    DrawParticles(*camera, quads);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Draws the submeshes whose material belongs to the given pass. The caller has the mesh shader in
// use and has set blending and depth writes to suit.
void Renderer::DrawMesh(Mesh& mesh, const glm::mat4& model, const std::vector<std::shared_ptr<Material>>& materials,
                        bool transparentPass) {
    const MeshOnGpu gpu = Upload(mesh);
    if (gpu.indexCount == 0) return;
    ShaderProgram& s = *meshShader_;
    glm::mat3 linear(model);
    s.Set("uModel", model);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the model matrix itself would tilt them.
    s.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    // Our +z-forward world is a mirror of GL's, which turns the winding over; a mirroring
    // scale turns it back.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vao);
    auto submeshes = mesh.Submeshes();
    for (size_t i = 0; i < submeshes.size(); ++i) {
        const Material& m = MaterialFor(materials, i);
        if (IsTransparent(m) != transparentPass) continue;
        // Ranges are cut to what was uploaded. With 90 indices, a submesh of 60 from index 60
        // draws 30, and one starting at 120 is moved to 90 and draws none.
        uint32_t first = std::min<uint32_t>(submeshes[i].firstIndex, static_cast<uint32_t>(gpu.indexCount));
        uint32_t count = std::min<uint32_t>(submeshes[i].indexCount, static_cast<uint32_t>(gpu.indexCount) - first);
        if (count == 0) continue;
        s.Set("uColor", m.color);
        s.Set("uEmission", m.emission);
        s.Set("uUnlit", m.unlit ? 1 : 0);
        s.Set("uUvOffset", m.textureOffset);
        s.Set("uUvScale", m.textureScale);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture).id);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(count / 3);
    }
    glBindVertexArray(0);
}

// Builds camera-facing squares on the CPU. The list is sorted in place, farthest first, because
// blended smoke depends on the order.
void Renderer::DrawParticles(const Camera& camera, std::vector<Particle3D>& quads) {
    if (quads.empty()) return;
    std::sort(quads.begin(), quads.end(), [](const Particle3D& a, const Particle3D& b) { return a.distance > b.distance; });
    glm::vec3 right = camera.transform().Right();
    glm::vec3 up = camera.transform().Up();
    float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
    glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    particleShader_->Use();
    particleShader_->Set("uViewProjection", viewProjection);
    particleShader_->Set("uTexture", 0);
    glBindTexture(GL_TEXTURE_2D, textures_.SoftDot().id);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // DrawMesh leaves either winding set as the front, so culling could make the squares vanish.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // Smoke and sand blend over the scene; glows add light. Each kind is one draw.
    for (bool additive : {false, true}) {
        std::vector<ParticleVertex> vertices;
        for (const auto& q : quads) {
            if (q.additive != additive) continue;
            glm::vec3 r = right * (q.size * 0.5f);
            glm::vec3 u = up * (q.size * 0.5f);
            ParticleVertex a{q.position - r - u, {0, 0}, q.color};
            ParticleVertex b{q.position + r - u, {1, 0}, q.color};
            ParticleVertex c{q.position + r + u, {1, 1}, q.color};
            ParticleVertex d{q.position - r + u, {0, 1}, q.color};
            // Two triangles that share the diagonal from a to c.
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
        if (vertices.empty()) continue;
        // Additive squares come in the second round, so smoke in front of a glow does not dim it.
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The rectangle is x, y, width and height in frame pixels from the top left, whereas uvRect holds
// two corners: the uv at the top left, then at the bottom right. Texture 0 gives a plain colour.
void Renderer::DrawRect(const glm::vec4& rect, const glm::vec4& color, GLuint texture, const glm::vec4& uvRect) {
    CloseScene();
    glm::vec2 p0(rect.x, rect.y);
    glm::vec2 p1(rect.x + rect.z, rect.y + rect.w);
    Vertex2D a{p0, {uvRect.x, uvRect.y}, color};
    Vertex2D b{{p1.x, p0.y}, {uvRect.z, uvRect.y}, color};
    Vertex2D c{p1, {uvRect.z, uvRect.w}, color};
    Vertex2D d{{p0.x, p1.y}, {uvRect.x, uvRect.w}, color};
    DrawTriangles({a, b, c, a, c, d}, texture);
}

// Gathers triangles as long as the texture stays the same. A change of texture first draws those
// waiting, which keeps later shapes on top of earlier ones; alternating between two textures
// therefore costs a draw call each time.
void Renderer::DrawTriangles(const std::vector<Vertex2D>& triangles, GLuint texture) {
    CloseScene();
    // Replaced before the comparison, so plain shapes in a row count as one texture and share a
    // draw.
    if (texture == 0) texture = textures_.White().id;
    if (texture != uiTexture_) {
        Flush2D();
        uiTexture_ = texture;
    }
    uiVertices_.insert(uiVertices_.end(), triangles.begin(), triangles.end());
}

// A new clip replaces the last one. The scene is closed before the scissor test goes on, as the
// scaling copy would be clipped too, and waiting triangles are drawn under the clip they were
// added with. In a frame 600 high, a rectangle at y 100 and 50 high starts at 600 - 100 - 50 = 450
// from the bottom.
void Renderer::SetClip(const glm::vec4& rect) {
    CloseScene();
    Flush2D();
    glEnable(GL_SCISSOR_TEST);
    // Scissor boxes count from the bottom.
    glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(static_cast<float>(size_.y) - rect.y - rect.w),
              static_cast<GLsizei>(std::max(rect.z, 0.0f)), static_cast<GLsizei>(std::max(rect.w, 0.0f)));
}

void Renderer::ClearClip() {
    // The waiting triangles still belong inside the clip, so they are drawn before it is lifted.
    Flush2D();
    glDisable(GL_SCISSOR_TEST);
}

// Draws the waiting triangles in one call and empties the list; with none waiting it leaves the GL
// state alone.
void Renderer::Flush2D() {
    if (uiVertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so an opaque frame stays opaque: alpha 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiShader_->Use();
    uiShader_->Set("uFrameSize", glm::vec2(size_));
    uiShader_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, uiTexture_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(Vertex2D)), uiVertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    glBindVertexArray(0);
    ++stats_.drawCalls;
    uiVertices_.clear();
}

// Ends a reduced-scale scene by scaling it up into the frame's target, which the copy leaves
// bound, and widens the viewport to match. The flag makes further calls in the same frame do
// nothing.
void Renderer::CloseScene() {
    if (!sceneOpen_) return;
    sceneOpen_ = false;
    scene_.CopyTo(drawTarget_, size_);
    glViewport(0, 0, size_.x, size_.y);
}

void Renderer::DrawPictureShapes() {
    // The driver's shader for a picture depends on whether its sides are powers of two and on
    // its kind (scaled pictures, texts at their own size).
    if (shapes_.empty()) {
        // Sides of 2 and 3 give the four mixes of power-of-two and other sides. With two uses
        // each, that makes eight small white textures, built once and kept for later warming
        // frames.
        for (glm::ivec2 side : {glm::ivec2(2, 2), glm::ivec2(2, 3), glm::ivec2(3, 2), glm::ivec2(3, 3)}) {
            for (TextureCache::Use use : {TextureCache::Use::Scaled, TextureCache::Use::OwnSize}) {
                Image image{side.x, side.y, std::vector<uint8_t>(static_cast<size_t>(side.x * side.y) * 4, 255)};
                shapes_.push_back(TextureCache::Upload(image, use));
            }
        }
    }
    // Each has a texture of its own, so DrawTriangles cannot join them and each gets its own draw
    // call, on the frame's top left pixel.
    for (const GlTexture& t : shapes_) DrawRect({0, 0, 1, 1}, {1, 1, 1, 0.5f}, t.id);
    Flush2D();
}

void Renderer::EndFrame() {
    // A frame without 2D drawing still has its reduced scene waiting to be scaled up.
    CloseScene();
    if (warming_) DrawPictureShapes();
    Flush2D();
    // The resolving copy below obeys the scissor box, so a clip still set would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // A multisampled target that was never made has the name 0, the same as the window's, hence
    // the second test. Without multisampling the picture is already where it belongs.
    if (drawTarget_ == multisample_.Fbo() && drawTarget_ != 0) multisample_.CopyTo(kept_ ? frame_.Fbo() : 0, size_);
    stats_.uploads = static_cast<int>(Uploads() - uploadsBefore_);
}

// Copies the kept frame into an opaque image with its top row first, or returns an empty image
// when the frame was not kept. Call it after EndFrame, because waiting 2D triangles and unresolved
// samples are not in the frame before that.
Image Renderer::ReadFrame() {
    Image image;
    if (!kept_) {
        Log::Warning("a frame drawn straight into the window cannot be read back");
        return image;
    }
    image.width = size_.x;
    image.height = size_.y;
    image.rgba.resize(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) * 4);
    std::vector<uint8_t> raw(image.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Fbo());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    size_t row = static_cast<size_t>(size_.x) * 4;
    for (int y = 0; y < size_.y; ++y) {
        // GL hands rows over from the bottom up: in a picture 4 high, row 0 comes from raw row 3.
        std::memcpy(image.rgba.data() + row * static_cast<size_t>(y), raw.data() + row * static_cast<size_t>(size_.y - 1 - y), row);
    }
    // Blending may have left other alpha values in the frame, which would make the picture partly
    // see-through.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

// Shows the kept frame in the window, scaled when the sizes differ; a frame drawn straight into
// the window needs no copy. The copy leaves the window bound, so the kept frame is bound again
// afterwards.
void Renderer::Present(glm::ivec2 drawableSize) {
    if (!kept_) return;
    frame_.CopyTo(0, drawableSize);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.Fbo());
}

}  // namespace engine
