/*
 * Turns the door about its x axis by a limited step each update, towards an angle chosen from two
 * bools that SetBool writes by name.
 */
#include "DoorAnimator.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void DoorAnimator::SetBool(const char* name, bool value) {
    std::string_view n(name);
    if (n == "Open") {
        Open = value;
    } else if (n == "Close") {
        Close = value;
    } else {
        engine::Log::Error("the door animator has no bool " + std::string(n));
    }
}

void DoorAnimator::Update() {
    // Close wins when both are set, and neither set also means shut.
    float target = Open && !Close ? openAngle : 0.0f;
    float step = speed * world().time().DeltaTime();
    float next = angle_ < target ? std::min(angle_ + step, target) : std::max(angle_ - step, target);
    if (next == angle_) return;
    angle_ = next;
    transform().SetLocalEulerAngles({angle_, 0.0f, 0.0f});
}

}  // namespace game
