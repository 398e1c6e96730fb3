#pragma once
// Drives a wheeled machine (bulldozer, dumper truck, forklift, cement mixer) on its
// wheel colliders from the drive buttons, an analogue steering input and the keyboard.
// Switching the component off is the machine's off switch: no torque, brakes held.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/WheelCollider.h"

namespace engine {

class RigidBody;

struct VehicleWheel {
    Ref<WheelCollider> collider;
    Ref<SceneObject> visual;  // follows the wheel's pose, may be empty
    bool motor = true;
    bool steering = false;
    float steerFactor = 1.0f;  // −1 for wheels that steer from behind the pivot (a forklift's)
};

// The machine's engine and limits; each machine's content fills in its own.
struct VehicleTuning {
    float motorTorque = 2400.0f;      // N·m shared by the driven wheels at full throttle
    float topSpeed = 12.0f;           // m/s forward
    float reverseTopSpeed = 4.0f;     // m/s backward
    float brakeTorque = 3000.0f;      // N·m per wheel
    float idleBrakeTorque = 150.0f;   // N·m per wheel with no throttle: the engine holding back
    float maxSteerAngle = 35.0f;      // degrees at standstill
    float steerAngleAtTopSpeed = 15.0f;
    float steerRate = 120.0f;         // degrees per second the wheels turn towards the input
    float centreRate = 0.0f;          // ...and back towards straight as it eases off; 0: steerRate
    // Let go of the throttle and the machine slows by itself: the ground's rolling resistance
    // (a share of its weight) and the engine holding back, strongest at top speed.
    float rollingResistance = 0.05f;  // of g
    float engineBraking = 2.5f;       // m/s² at top speed, 40 % of it near standstill
    // A tracked machine steers by running its belts at different speeds, and turns on the spot
    // when only steered; its belts slide sideways as they do.
    bool tracked = false;
    float spinTorqueShare = 0.6f;     // of the motor torque each side takes to turn
    float turnSideGrip = 0.3f;        // the sideways grip left to its wheels while turning
    float turnRate = 45.0f;           // degrees per second at full steer
    float turnResponse = 8.0f;        // per second: how fast the turning follows the steer
};

// The keyboard's drive keys (arrows or WASD, space to brake), as the input wiring reads them.
struct DriveKeys {
    bool forward = false;
    bool back = false;
    bool left = false;
    bool right = false;
    bool brake = false;
};

class VehicleController : public Component {
public:
    std::vector<VehicleWheel> wheels;
    VehicleTuning tuning;

    // The drive buttons: true on press, false on release.
    void PressGas(bool held) { gas_ = held; }
    void PressReverse(bool held) { reverse_ = held; }
    void PressBrake(bool held) { brake_ = held; }
    void PressLeft(bool held) { left_ = held; }
    void PressRight(bool held) { right_ = held; }
    // An analogue throttle, −1 (full reverse) .. 1.
    void SetThrottle(float value) { throttleAxis_ = value; }
    // The steering wheel or tilt, −1 (full left) .. 1; used unless the setting is buttons.
    void SetSteer(float value) { steerAxis_ = value; }
    void SetKeys(const DriveKeys& keys) { keys_ = keys; }

    // Forward speed along the machine's own +z, m/s, negative when rolling back.
    float ForwardSpeed() const;
    float SteerAngle() const { return steerAngle_; }
    // The brakes are held by the driver (brake button, space, or a push against the rolling),
    // or by the switch being off: what the brake lights show.
    bool Braking() const { return braking_ || !IsActiveAndEnabled(); }

    void PhysicsUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RigidBody* Body() const;
    void Apply(float motorPerWheel, float brakePerWheel);
    // The brake torque per wheel that gives the coasting deceleration.
    float CoastBrake(float speed) const;
    // Belts: each side's own motor torque; the wheels lose most of their sideways grip while turning.
    void ApplyTracks(float drive, float steer, float brakePerWheel, int driven);

    bool gas_ = false;
    bool reverse_ = false;
    bool brake_ = false;
    bool left_ = false;
    bool right_ = false;
    float throttleAxis_ = 0.0f;
    float steerAxis_ = 0.0f;
    DriveKeys keys_;
    float steerAngle_ = 0.0f;
    bool braking_ = false;
    std::vector<float> sideGrip_;  // each wheel's own sideways grip, taken at the first step
};

}  // namespace engine
