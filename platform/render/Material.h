#pragma once
// How a surface looks: a colour, an optional texture found by path, and the texture's
// offset and tiling. Renderers share materials through shared_ptr, so a track that scrolls
// its material's offset scrolls every surface that uses it.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    // A picture registered in Resources (engine::Image) or a file; empty for none.
    std::string texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    // Light the surface gives off itself (brake lights, lamps); added after lighting.
    glm::vec3 emission{0.0f};
    // Unlit surfaces show their colour as is (markers, sky cards).
    bool unlit = false;

    static std::shared_ptr<Material> Make(const glm::vec4& color, std::string name = {}) {
        auto m = std::make_shared<Material>();
        m->color = color;
        m->name = std::move(name);
        return m;
    }
};

}  // namespace engine
