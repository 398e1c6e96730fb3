#pragma once
// How the player steers the wheeled machines, one choice for the world's whole run (a part of
// the world, `world().Part<engine::VehicleSettings>()`, so it outlives scenes): the on-screen
// left and right buttons, an on-screen steering wheel, or tilting the device. The wheel and
// tilt feed VehicleController::SetSteer.
namespace engine {

enum class SteeringInput { Buttons, SteeringWheel, Tilt };

class VehicleSettings {
public:
    SteeringInput Steering() const { return steering_; }
    void SetSteering(SteeringInput input) { steering_ = input; }

private:
    SteeringInput steering_ = SteeringInput::Buttons;
};

}  // namespace engine
