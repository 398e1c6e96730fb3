#pragma once
// A trailer on its hitch behind the excavator: its wheels' visuals follow their colliders, and
// they brake together with the tractor (the body the trailer's joint holds on to), otherwise
// rolling free with a touch of motor torque.
#include <vector>

#include "CarController.h"
#include "platform/core/Component.h"
#include "platform/physics/Joint.h"

namespace game {

struct TrailerAxleInfo {
    WheelInfo leftWheel;
    WheelInfo rightWheel;
};

class TrailerController : public engine::Component {
public:
    std::vector<TrailerAxleInfo> trailerAxleInfos;
    float trailerBrakeTorque = 100000.0f;
    float axleNo = 0.0f;
    engine::Ref<engine::Joint> joint;
    engine::Ref<engine::SceneObject> tractor;

    void OnStart() override;
    void PhysicsUpdate() override;
};

}  // namespace game
