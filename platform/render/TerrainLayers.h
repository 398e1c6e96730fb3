#pragma once
// How the texture-weight layers of the terrain on the same object look: layer i of the weight
// map blends in layers[i]. Up to four layers are drawn. Without this component the terrain
// shows sand, dug earth, grass and gravel.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

struct TerrainLayer {
    glm::vec4 color{1.0f};
    std::string texture;    // a picture path; empty for the colour alone
    float tileSize = 4.0f;  // world units one repeat of the texture covers
};

class TerrainLayers : public Component {
public:
    static constexpr int kMaxLayers = 4;
    std::vector<TerrainLayer> layers;

    static const std::vector<TerrainLayer>& Defaults();
};

}  // namespace engine
