#include "SiteTarget.h"

#include "machines/CarController.h"
#include "ForkliftGuide.h"
#include "machines/LoadingCement.h"
#include "platform/core/SceneObject.h"
#include "progress/PlayLevel.h"

namespace game {

bool WallStanding(const engine::SceneObject& wall) {
    if (!wall.ActiveInHierarchy()) return false;
    for (const engine::Transform* child : wall.transform().Children()) {
        if (child->sceneObject().HasTag("Destructible") && !child->sceneObject().IsDestroyed()) return true;
    }
    return false;
}

engine::SceneObject* SiteTarget::Target(const glm::vec3& from) const {
    if (engine::SceneObject* onFoot = worker.Get(); onFoot && onFoot->ActiveInHierarchy()) {
        // The fuel point goes with the can; then the excavator's marker is where it is taken.
        if (engine::SceneObject* fuel = fuelPoint.Get(); fuel && !fuel->IsDestroyed()) return fuel;
        CarController* car = CarController::instance.In(world());
        engine::SceneObject* marker = car ? car->Destination.Get() : nullptr;
        return marker && marker->ActiveInHierarchy() && !marker->IsDestroyed() ? marker : nullptr;
    }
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
    // Level 4's goal is the parked truck its cement boxes go into, not a zone; its guide says
    // when the box to fetch is the target instead.
    if (PlayLevel(world()) == 4) {
        if (ForkliftGuide* guide = ForkliftGuide::instance.In(world())) return guide->Target();
        LoadingCement* loading = LoadingCement::instance.In(world());
        return loading && loading->sceneObject().ActiveInHierarchy() ? &loading->sceneObject() : nullptr;
    }
    engine::SceneObject* z = zone.Get();
    return z && z->ActiveInHierarchy() ? z : nullptr;
}

}  // namespace game
