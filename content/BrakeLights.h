#pragma once
// Lights the machine's brake lamps up while it brakes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Light.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

class BrakeLights : public engine::Component {
public:
    engine::Ref<engine::VehicleController> vehicle;
    std::vector<engine::Ref<engine::Light>> lamps;
    float idle = 1.0f;
    float braking = 8.0f;

    void LateUpdate() override;
};

}  // namespace content
