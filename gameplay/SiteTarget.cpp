#include "SiteTarget.h"

#include "platform/core/SceneObject.h"

namespace game {

bool WallStanding(const engine::SceneObject& wall) {
    if (!wall.ActiveInHierarchy()) return false;
    for (const engine::Transform* child : wall.transform().Children()) {
        if (child->sceneObject().CompareTag("Destructible") && !child->sceneObject().IsDestroyed()) return true;
    }
    return false;
}

engine::SceneObject* SiteTarget::Target(const glm::vec3& from) const {
    engine::SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : walls) {
        engine::SceneObject* wall = ref.Get();
        if (!wall || !WallStanding(*wall)) continue;
        float d = glm::length(wall->transform().Position() - from);
        if (!best || d < bestDistance) {
            best = wall;
            bestDistance = d;
        }
    }
    if (best || !walls.empty()) return best;
    engine::SceneObject* z = zone.Get();
    return z && z->ActiveInHierarchy() ? z : nullptr;
}

}  // namespace game
