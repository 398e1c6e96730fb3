/*
 * Swings four limbs from one sine phase. The phase advances either when the Walk and Idle flags
 * say so or when Moved sees the object cross the ground; in the second case the figure is also
 * turned to its way.
 */
#include "WalkAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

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

bool WalkAnimator::Moved(glm::vec3& way) {
    glm::vec3 at = transform().Position();
    way = at - last_;
    way.y = 0.0f;
    bool first = !placed_;
    placed_ = true;
    // Stored before the early return, so the next frame has a position to measure from even after
    // a first or zero-length frame.
    last_ = at;
    float dt = world().time().DeltaTime();
    if (first || dt <= 0.0f) return false;
    // From a slow shuffle to a run; a jump to the start point is not a walk.
    float speed = glm::length(way) / dt;
    return speed > 0.3f && speed < 12.0f;
}

void WalkAnimator::Update() {
    glm::vec3 way;
    bool moved = Moved(way);
    bool told = Walk && !Idle;  // a walker that turns the figure itself
    if (moved && !told) {
        if (engine::SceneObject* f = facing.Get()) {
            // Moved has already required a speed above 0.3, so way is not zero here.
            glm::quat look = glm::quatLookAtLH(glm::normalize(way), glm::vec3(0, 1, 0));
            float t = std::min(1.0f, 10.0f * world().time().DeltaTime());
            f->transform().SetRotation(glm::slerp(f->transform().Rotation(), look, t));
        }
    }
    if (told || moved) {
        phase_ += stride * world().time().DeltaTime();
    } else {
        phase_ = 0.0f;  // standing: limbs straight
    }
    // At stride 9 a full swing cycle takes about 0.7 s; phase 0 gives angle 0.
    float a = swing * std::sin(phase_);
    auto turn = [](const engine::Ref<engine::SceneObject>& limb, float degrees) {
        if (engine::SceneObject* o = limb.Get()) o->transform().SetLocalEulerAngles({degrees, 0.0f, 0.0f});
    };
    // Legs swing opposite ways, and each arm goes with the leg of the other side.
    turn(legL, a);
    turn(legR, -a);
    turn(armL, -a);
    turn(armR, a);
}

}  // namespace game
