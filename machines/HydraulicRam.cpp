#include "HydraulicRam.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace game {

void HydraulicRam::LateUpdate() {
    engine::SceneObject* pin = end.Get();
    engine::Transform* parent = transform().Parent();
    if (!pin || !parent) return;
    // In the parent's frame, ignoring any sideways offset: rams work in the machine's plane.
    glm::vec3 d = parent->ToLocal(pin->transform().Position()) - transform().LocalPosition();
    float reach = std::sqrt(d.y * d.y + d.z * d.z);
    if (reach < 1e-4f) return;
    // A positive turn about x brings +z down, so the angle that points +z at d is atan2(-y, z).
    transform().SetLocalEulerAngles({glm::degrees(std::atan2(-d.y, d.z)), 0.0f, 0.0f});
    if (engine::SceneObject* r = rod.Get()) r->transform().SetLocalPosition({0.0f, 0.0f, std::max(reach - length, 0.0f)});
}

}  // namespace game
