#pragma once
// The sand zone inside the dumper truck's bed: it sees the excavator bucket's heap come in and,
// in the loading level, counts every load tipped while the heap is inside, grows the bed's heap
// for the first two and raises the task with the third.
#include "platform/core/Component.h"

namespace game {

class DumperTruckTasks : public engine::Component {
public:
    static constexpr int kLoadsToFinish = 3;
    static constexpr float kFillLimit = 0.3f;
    static constexpr float kGrowthPerStep = 2.0f;

    engine::Ref<engine::SceneObject> DumperSand;
    float fillingSpeedCounter = 0.0f;
    float counter = 0.0f;
    bool onetime = false;
    int PocketCounter = 0;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void DumperSandScale();
    void DumperSandFilling();
    // One step of the heap growing; runs again until the counter reaches the limit.
    engine::Task SandFilling(float limit);
};

}  // namespace game
