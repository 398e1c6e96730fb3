#pragma once
// The running gear of a tracked machine: each side's belt scrolls its tread and turns its
// sprocket and idler at the speed its own wheels roll, so a machine turning on the spot runs
// its belts opposite ways. Looks only; the wheel colliders do the driving.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"

namespace game {

class TrackDrive : public engine::Component {
public:
    struct Side {
        std::vector<engine::Ref<engine::WheelCollider>> wheels;  // whose roll speed the belt takes
        std::vector<engine::Ref<engine::SceneObject>> spinners;  // sprocket, idler: turned about x
        std::shared_ptr<engine::Material> tread;                 // its texture runs along the belt
        float spinnerRadius = 0.45f;
        float travel = 0.0f;  // metres the belt has run, forward positive
    };
    Side left;
    Side right;
    float treadLength = 1.0f;  // metres of belt one repeat of the tread picture covers

    // Belt speed of a side, m/s: the mean roll speed of its wheels.
    static float BeltSpeed(const Side& side);

    void LateUpdate() override;
};

}  // namespace game
