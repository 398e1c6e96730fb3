#pragma once
// Inside platform/render: opaque meshes drawn many times with the same look (the bricks of a
// wall, fence posts, cones) go to the GPU as one instanced draw a group instead of one draw a
// renderer. A group is one mesh with one material that differ only in colour (each instance
// keeps its own colour), and the same handedness of its transform. Anything else, or a
// group of one, is drawn as before. The picture is the same: the instance's model and normal
// matrices are worked out exactly as the single draw's.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Gl.h"
#include <glm/glm.hpp>

namespace engine {

class Mesh;
class MeshRenderer;
class ShaderProgram;
class TextureCache;
struct Material;
struct RenderStats;

class Renderer;

// The mesh's vertex array with its index count, uploaded when needed (Renderer.cpp).
struct MeshOnGpu {
    GLuint vao = 0;
    GLsizei indexCount = 0;
};

// A renderer's batches, made and dropped in its GL context with the renderer.
class MeshBatches {
public:
    MeshBatches();
    ~MeshBatches();
    MeshBatches(const MeshBatches&) = delete;
    MeshBatches& operator=(const MeshBatches&) = delete;

    // Every renderer batched when it may be, or none (to compare pictures).
    bool enabled = true;

    // Sets the per-instance attributes (3: model matrix, 7: normal matrix, 10: colour) on the
    // bound vertex array, switched off until a batch draws.
    void BindInstanceStream() const;

    // Takes the renderer's draw for a batch; false when it must be drawn on its own.
    bool Add(MeshRenderer& renderer, const glm::mat4& model);
    // Draws what was added (groups of one as single draws) and empties the batches.
    void Draw(Renderer& renderer, ShaderProgram& shader, TextureCache& textures, RenderStats& stats);

private:
    struct Instance {
        glm::mat4 model;
        glm::vec3 normal0, normal1, normal2;
        glm::vec4 color;
    };
    // Mesh, mirrored, and the material's look other than its colour.
    using Key = std::tuple<const Mesh*, bool, std::string, float, float, float, float, float, float, float, bool>;
    struct Group {
        Mesh* mesh = nullptr;
        const Material* look = nullptr;
        std::vector<Instance> instances;
    };
    std::map<Key, Group> groups_;
    GLuint instanceBuffer_ = 0;  // one stream buffer for every batch
};

}  // namespace engine
