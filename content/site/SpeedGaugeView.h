#pragma once
// The look of the speed gauge: a dark plate with the number, "km/h" and a bar that fills with
// the speed. Any HUD can host it at a place of its choosing.
#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace content {

engine::SceneObject& BuildSpeedGauge(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace content
