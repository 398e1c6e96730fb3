#pragma once
// How the player steers the wheeled machines, one choice for the whole run (it outlives
// scenes and world resets): the on-screen left and right buttons, an on-screen steering
// wheel, or tilting the device. The wheel and tilt feed VehicleController::SetSteer.
namespace engine {

enum class SteeringInput { Buttons, SteeringWheel, Tilt };

class VehicleSettings {
public:
    static SteeringInput Steering();
    static void SetSteering(SteeringInput input);
};

}  // namespace engine
