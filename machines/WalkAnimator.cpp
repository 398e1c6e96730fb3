#include "WalkAnimator.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void WalkAnimator::SetBool(const char* name, bool value) {
    std::string_view n(name);
    if (n == "Idle") {
        Idle = value;
    } else if (n == "Walk") {
        Walk = value;
    } else {
        engine::Log::Error("the walk animator has no bool " + std::string(n));
    }
}

void WalkAnimator::Update() {
    if (Walk && !Idle) {
        phase_ += stride * engine::Time::DeltaTime();
    } else {
        phase_ = 0.0f;  // standing: limbs straight
    }
    float a = swing * std::sin(phase_);
    auto turn = [](const engine::Ref<engine::SceneObject>& limb, float degrees) {
        if (engine::SceneObject* o = limb.Get()) o->transform().SetLocalEulerAngles({degrees, 0.0f, 0.0f});
    };
    turn(legL, a);
    turn(legR, -a);
    turn(armL, -a);
    turn(armR, a);
}

}  // namespace game
