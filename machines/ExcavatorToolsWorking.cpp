/*
 * Turns joystick axes into joint rotations. Update first checks that tool mode and the car's
 * Health allow work, then passes each axis through the dead zone and moves its joint at a fixed
 * speed scaled by the axis. Last, it publishes the bucket's curl in BucketState, the world part
 * that holds the digging state.
 */
#include "ExcavatorToolsWorking.h"

#include <algorithm>
#include <cmath>

#include "CarController.h"
#include "ExcavatorDiging.h"
#include "LevelFlow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace game {

namespace {

bool OnPhone(engine::World& world) {
    engine::PlatformKind p = world.application().Platform();
    return p == engine::PlatformKind::Android || p == engine::PlatformKind::IOS;
}

void MoveJoint(engine::SceneObject* joint, float delta, float max) {
    if (!joint) return;
    // Starting from JointAngle matters: a raw reading of 359.95 at the zero stop would clamp to
    // the maximum and throw the joint fully open.
    float a = std::clamp(ExcavatorToolsWorking::JointAngle(*joint) + delta, 0.0f, max);
    joint->transform().SetLocalEulerAngles({0.0f, 0.0f, a});
}

}  // namespace

float ExcavatorToolsWorking::JointAngle(const engine::SceneObject& joint) {
    float a = joint.transform().LocalEulerAngles().z;
    // A joint set to 0 can read back a hair under 360; it is at its zero stop, not at the top.
    return a > 359.9f ? 0.0f : a;
}

bool ExcavatorToolsWorking::Acts(float value) {
    float a = std::abs(value);
    return a >= 0.5f && a <= 1.0f;
}

void ExcavatorToolsWorking::Update() {
    const auto& input = world().Part<engine::Input>();
    LevelFlow* manager = LevelFlow::current.In(world());
    CarController* car = CarController::instance.In(world());
    // Leaving here also skips the curl update, so isShovelUp keeps its last value.
    if ((manager && manager->DriveMode()) || (car && car->Health <= 0.0f)) return;

    bool phone = OnPhone(world());
    // Phones need a finger on the screen before the axes count.
    if (!phone || input.TouchCount() > 0) {
        const float dt = world().time().DeltaTime();
        if (float v = input.Axis("Vertical1"); Acts(v)) MoveJoint(bigArm.Get(), bigArmSpeed * dt * v, kBoomMax);
        if (float v = input.Axis("Horizontal1"); Acts(v)) {
            if (engine::SceneObject* base = baseRotate.Get()) base->transform().Rotate(glm::vec3(0, 0, 1), baseArmSpeed * dt * v);
        }
        if (float v = input.Axis("Vertical3"); Acts(v)) MoveJoint(smallArm.Get(), smallArmSpeed * dt * v, kStickMax);
        if (float v = input.Axis("Horizontal3"); Acts(v)) {
            // The bucket's axis is reversed on phones.
            MoveJoint(scoopTool.Get(), (phone ? -1.0f : 1.0f) * scoopToolSpeed * dt * v, kBucketMax);
        }
    }
    if (engine::SceneObject* bucket = scoopTool.Get()) {
        float a = JointAngle(*bucket);
        // At 80 degrees the bucket still counts as curled, at 81 it does not.
        world().Part<BucketState>().isShovelUp = a >= 0.0f && a <= kCurledMax;
    }
}

}  // namespace game
