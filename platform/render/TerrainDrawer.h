#pragma once
// Draws every enabled terrain: a grid whose heights and layer weights live in textures, so a
// written block is re-uploaded on its own (the data's dirty lists) and nothing else is.
// Needs a current GL context.
#include <map>
#include <memory>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "ShaderProgram.h"
#include "TextureCache.h"

namespace engine {

class TerrainData;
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

    void Draw(const SceneView& view, RenderStats& stats);
    // Samples sent to the GPU since the start (whole maps count in full); tests read it.
    long UploadedSamples() const { return uploadedSamples_; }

private:
    struct Gpu {
        std::weak_ptr<TerrainData> source;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        GLsizei indexCount = 0;
        GLuint heights = 0;
        GLuint weights = 0;
    };
    Gpu& Prepare(const std::shared_ptr<TerrainData>& data);
    void UploadHeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height);
    void UploadWeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height);
    static void Free(Gpu& gpu);

    TextureCache& textures_;
    std::unique_ptr<ShaderProgram> shader_;
    std::map<const TerrainData*, Gpu> terrains_;
    long uploadedSamples_ = 0;
};

}  // namespace engine
