#pragma once
// The excavator's turntable and arm joints (boom, stick, bucket), worked by the named axes of
// the two arm joysticks in tool mode while the tank has fuel; publishes whether the bucket is
// curled up (holds its load).
#include "platform/core/Component.h"

namespace game {

class ExcavatorToolsWorking : public engine::Component {
public:
    static constexpr float kBoomMax = 55.0f;
    static constexpr float kStickMax = 118.0f;
    static constexpr float kBucketMax = 125.0f;
    static constexpr float kCurledMax = 80.0f;  // bucket angles 0..80 hold the load

    engine::Ref<engine::SceneObject> bigArm;
    engine::Ref<engine::SceneObject> smallArm;
    engine::Ref<engine::SceneObject> scoopTool;
    engine::Ref<engine::SceneObject> baseRotate;
    float bigArmSpeed = 25.0f;
    float smallArmSpeed = 25.0f;
    float baseArmSpeed = 25.0f;
    float scoopToolSpeed = 25.0f;

    void Update() override;

    // A joint's angle about its own z, 0..360 (a joint resting at its zero stop reads 0).
    static float JointAngle(const engine::SceneObject& joint);
    // An axis value acts only in 0.5..1 or −1..−0.5.
    static bool Acts(float value);
};

}  // namespace game
