#pragma once
// The fuel run: the first fuel point the worker reaches hands over the can and shows the
// vehicle's marker; reaching the vehicle's marker with it refuels the vehicle (300) and ends
// worker mode with the driver back in the cab.
#include "platform/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class WorkerAI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> OilCan;
    engine::Ref<engine::SceneObject> DriverMan;
    bool OneTime = true;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
