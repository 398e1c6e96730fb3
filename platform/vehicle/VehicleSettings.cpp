/*
 * Both accessors share one function-local static, which starts as Buttons on first use and lasts
 * until the process ends.
 */
#include "VehicleSettings.h"

namespace engine {

namespace {
SteeringInput& Current() {
    static SteeringInput input = SteeringInput::Buttons;
    return input;
}
}  // namespace

SteeringInput VehicleSettings::Steering() { return Current(); }
void VehicleSettings::SetSteering(SteeringInput input) { Current() = input; }

}  // namespace engine
