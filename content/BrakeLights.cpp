/*
 * Sets the lamps each frame from the vehicle's braking state; without a vehicle they idle.
 */
#include "BrakeLights.h"

namespace content {

void BrakeLights::LateUpdate() {
    engine::VehicleController* v = vehicle.Get();
    float intensity = v && v->Braking() ? braking : idle;
    for (auto& lamp : lamps) {
        if (engine::Light* light = lamp.Get()) light->intensity = intensity;
    }
}

}  // namespace content
