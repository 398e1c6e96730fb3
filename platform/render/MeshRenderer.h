#pragma once
// Draws a mesh at its object's transform: submesh i with material i (the last material
// covers any submesh beyond the list). Switched off with SetEnabled(false).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Material.h"
#include "Mesh.h"
#include "platform/core/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
        materials.push_back(std::move(mat));
    }
    // A renderer of one mesh in one plain colour.
    MeshRenderer(std::shared_ptr<Mesh> m, const glm::vec4& color) : MeshRenderer(std::move(m), Material::Make(color)) {}

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, made (white) when there is none.
    Material& material();
};

}  // namespace engine
