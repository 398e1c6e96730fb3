#pragma once
// A light on a scene object. The sun (directional) shines along its transform's +z; a point
// light (brake lights, lamps) lights surfaces within its range and shows a small glow.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    float range = 6.0f;  // point lights only
    // Light from everywhere that a directional light adds (the sky's share).
    glm::vec3 ambient{0.38f, 0.40f, 0.45f};
};

}  // namespace engine
