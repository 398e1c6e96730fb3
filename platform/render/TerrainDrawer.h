#pragma once
// Draws every enabled terrain from textures of its heights, normals and layer weights, so a
// written block is re-uploaded on its own (the data's dirty lists) and nothing else is. The
// geometry is one small patch grid drawn over and over where TerrainTiles says: culled to the
// camera and coarser with distance. Needs a current GL context.
#include <map>
#include <memory>
#include <vector>

#include "Gl.h"
#include <glm/glm.hpp>

#include "ShaderProgram.h"
#include "TerrainTiles.h"
#include "TextureCache.h"

namespace engine {

class Terrain;
class TerrainData;
class World;
struct RenderStats;

struct SceneView {
    glm::mat4 viewProjection;
    glm::vec3 cameraPosition;
    glm::vec3 sunDirection;  // towards the sun
    glm::vec3 sunColor;
    glm::vec3 ambient;
    glm::vec3 fogColor{0.0f};
    glm::vec2 fogRange{0.0f};  // start, end in metres; no fog unless end > start
};

class TerrainDrawer {
public:
    explicit TerrainDrawer(TextureCache& textures);
    ~TerrainDrawer();
    TerrainDrawer(const TerrainDrawer&) = delete;
    TerrainDrawer& operator=(const TerrainDrawer&) = delete;

    // Sends up what changed of every enabled terrain of the world and keeps them for Hides and Draw.
    void Prepare(World& world);
    // True when a world box lies wholly under a prepared terrain, below its lowest point and
    // inside its edges, while the eye is above its highest point by more than the near plane
    // reaches: then every line of sight to the box passes through the ground.
    bool Hides(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& eye, float nearClip) const;
    // The prepared terrains.
    void Draw(const SceneView& view, RenderStats& stats);
    // The cheaper ground for the software renderer: each layer picture read from its nearest
    // mip level instead of blending two, far patches twice as coarse and flat ones whole.
    void SetEconomy(bool on) { economy_ = on; }
    bool Economy() const { return economy_; }
    // Sends the data's changed blocks (or, the first time, the whole map) to the GPU, as a
    // draw does before it draws; benchmarks time it on its own.
    void Upload(const std::shared_ptr<TerrainData>& data) { Send(data); }
    // Samples sent to the GPU since the start (whole maps count in full); tests read it.
    long UploadedSamples() const { return uploadedSamples_; }

private:
    struct Gpu {
        std::weak_ptr<TerrainData> source;
        GLuint heights = 0;
        GLuint normals = 0;
        GLuint weights = 0;
        TerrainTiles tiles;
    };
    struct Prepared {
        Terrain* terrain;
        Gpu* gpu;
    };
    Gpu& Send(const std::shared_ptr<TerrainData>& data);
    void BuildPatch();
    void UploadHeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height);
    void UploadNormals(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height);
    void UploadWeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height);
    static void Free(Gpu& gpu);

    GLuint patchVao_ = 0;
    GLuint patchVbo_ = 0;
    GLuint patchEbo_ = 0;
    GLsizei patchIndexCount_ = 0;
    TextureCache& textures_;
    std::unique_ptr<ShaderProgram> shader_;
    std::map<const TerrainData*, Gpu> terrains_;
    std::vector<Prepared> prepared_;
    long uploadedSamples_ = 0;
    bool economy_ = false;
    GLuint economySampler_ = 0;
};

}  // namespace engine
