/*
 * Builds a brick's box as six separate quads centred on the origin and puts the mesh on the
 * object's renderer.
 */
#include "DWGCreateBrick.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

std::shared_ptr<engine::Mesh> DWGCreateBrick::BrickMesh(float length, float width, float height) {
    float hl = length / 2, hw = width / 2, hh = height / 2;
    // Corners 0 to 3 form the bottom and 4 to 7 the top in the same order, so corner i + 4 lies
    // straight above corner i.
    const glm::vec3 p[8] = {{-hl, -hw, hh}, {hl, -hw, hh}, {hl, -hw, -hh}, {-hl, -hw, -hh},
                            {-hl, hw, hh},  {hl, hw, hh},  {hl, hw, -hh},  {-hl, hw, -hh}};
    struct Face {
        int v[4];
        glm::vec3 normal;
    };
    const Face faces[6] = {{{0, 1, 2, 3}, {0, -1, 0}}, {{7, 4, 0, 3}, {-1, 0, 0}}, {{4, 5, 1, 0}, {0, 0, 1}},
                           {{6, 7, 3, 2}, {0, 0, -1}}, {{5, 6, 2, 1}, {1, 0, 0}},  {{7, 6, 5, 4}, {0, 1, 0}}};
    const glm::vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    // Faces share no vertices: 24 in all, so each corner can carry its own face's normal and the
    // edges stay sharp.
    for (uint32_t k = 0; k < 6; ++k) {
        for (int i = 0; i < 4; ++i) {
            positions.push_back(p[faces[k].v[i]]);
            normals.push_back(faces[k].normal);
            uvs.push_back(uv[i]);
        }
        // Face k owns vertices 4k to 4k + 3; face 1 gives the triangles 7, 5, 4 and 7, 6, 5.
        for (uint32_t index : {4 * k + 3, 4 * k + 1, 4 * k, 4 * k + 3, 4 * k + 2, 4 * k + 1}) indices.push_back(index);
    }
    return engine::Mesh::Build(std::move(positions), std::move(indices), std::move(uvs), std::move(normals));
}

void DWGCreateBrick::CreateBrick(engine::SceneObject& newPiece, float length, float width, float height) {
    auto* renderer = newPiece.GetComponent<engine::MeshRenderer>();
    // An existing renderer is kept and only its mesh replaced.
    if (!renderer) renderer = newPiece.AddComponent<engine::MeshRenderer>();
    renderer->mesh = BrickMesh(length, width, height);
}

}  // namespace game
