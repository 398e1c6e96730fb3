#pragma once
// Says each step of the fuel run in the task line while the worker is on foot: walk to the
// fuel drum; then, with the can picked up, take it back to the excavator. The line goes when
// the worker is back in the cab. At each step the worker's heading (which its camera looks
// along) turns to the step's place. (The marker over that place is SiteTarget's.)
#include "platform/core/Component.h"

namespace game {

class TaskBanner;

class FuelRunGuide : public engine::Component {
public:
    engine::Ref<TaskBanner> banner;
    engine::Ref<engine::SceneObject> worker;   // the worker on foot, with its WorkerAI
    engine::Ref<engine::SceneObject> heading;  // the worker's child its camera looks along

    void Update() override;

private:
    int step_ = 0;  // 0 in the cab, 1 walking to the fuel, 2 carrying the can
};

}  // namespace game
