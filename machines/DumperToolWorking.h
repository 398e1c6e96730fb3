#pragma once
// The dumper truck's tipping bed and its ram, worked by two hold buttons, and the sand heap
// that slides out when a loaded bed is tipped past 20°. The checkpoint reads whether the heap
// is shown.
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class DumperToolWorking : public engine::Component {
public:
    static constexpr engine::PerWorld<DumperToolWorking> instance{};
    static constexpr float kBedMax = 28.65f;  // degrees: the lowered bed; 0 is fully tipped
    static constexpr float kRamMax = 47.0f;
    static constexpr float kArmedAngle = 20.0f;

    engine::Ref<engine::SceneObject> dumperBack;
    engine::Ref<engine::SceneObject> dumperBackBar;
    float dumperBackSpeed = 25.0f;
    float dumperBackBarSpeed = 70.0f;
    bool ActivateParticles = false;
    float fillingSpeedCounter = 0.0f;
    float counter = 1.0f;
    engine::Ref<engine::SceneObject> dumperSand;
    engine::Ref<engine::SceneObject> dumperParticles;
    bool Up = false;
    bool Dwon = false;
    float TempValue = 0.0f;

    void OnStart() override;
    void PhysicsUpdate() override;

    bool Loaded() const;
    // One step of the heap sliding out; runs again until the counter is down to the limit.
    engine::Task SandFilling(float limit);

private:
    void MoveParts(float dt);
};

}  // namespace game
