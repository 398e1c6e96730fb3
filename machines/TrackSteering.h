#pragma once
// The excavator runs on tracks. After its controller's step (it comes later on the same object)
// this changes what the controller wrote to the wheels: the belts turn the machine on the spot
// when only steered, hold it when the drive is let go (tracks do not roll on), and keep it to a
// tracked machine's pace. Nothing changes while the tank is empty or the machine stands still
// for its arm; the controller's own rules hold then.
#include <vector>

#include "platform/core/Component.h"

namespace game {

class TrackSteering : public engine::Component {
public:
    float topSpeed = 3.5f;           // m/s; no drive beyond it
    float turnRate = 60.0f;          // degrees per second at full steer
    float turnResponse = 8.0f;       // per second: how fast the turning follows the steer
    float turnSideGrip = 0.3f;       // of each wheel's sideways grip, while turning
    float holdBrakeTorque = 6000.0f; // N·m per wheel with no drive and no steer

    void PhysicsUpdate() override;

private:
    std::vector<float> sideGrip_;  // each wheel's own sideways grip, taken at the first step
};

}  // namespace game
