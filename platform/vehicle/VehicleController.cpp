/*
 * Turns the stored driver inputs into wheel torques, brakes and steering angles on each physics
 * step. PhysicsUpdate merges buttons, axes and keys into one throttle and one steer, picks
 * driving, braking or coasting, then hands the result to Apply for wheels or ApplyTracks for
 * belts. The forward speed decides between these cases and narrows the steering. LateUpdate only
 * copies the resulting wheel poses to the visuals.
 */
#include "VehicleController.h"

#include <algorithm>
#include <cmath>

#include "TrackTurn.h"
#include "VehicleSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
constexpr float kDirectionChangeSpeed = 0.5f;  // m/s: below this a push the other way drives, above it brakes
}

RigidBody* VehicleController::Body() const { return sceneObject().GetComponentInParent<RigidBody>(); }

float VehicleController::ForwardSpeed() const {
    // Sideways sliding does not count, and without a body the speed reads 0.
    RigidBody* body = Body();
    return body ? glm::dot(body->Velocity(), transform().Forward()) : 0.0f;
}

void VehicleController::Apply(float motorPerWheel, float brakePerWheel) {
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->motorTorque = w.motor ? motorPerWheel : 0.0f;
        c->brakeTorque = brakePerWheel;
        c->steerAngle = w.steering ? steerAngle_ * w.steerFactor : 0.0f;
    }
}

float VehicleController::CoastBrake(float speed) const {
    RigidBody* body = Body();
    if (!body || wheels.empty()) return tuning.idleBrakeTorque;
    float fraction = tuning.topSpeed > 0.0f ? std::clamp(std::abs(speed) / tuning.topSpeed, 0.0f, 1.0f) : 1.0f;
    float deceleration = tuning.rollingResistance * 9.81f + tuning.engineBraking * (0.4f + 0.6f * fraction);
    float radius = 0.0f;
    int count = 0;
    for (const VehicleWheel& w : wheels) {
        if (const WheelCollider* c = w.collider.Get()) {
            radius += c->radius;
            ++count;
        }
    }
    if (count == 0) return tuning.idleBrakeTorque;
    radius /= static_cast<float>(count);
    return std::max(tuning.idleBrakeTorque, body->Mass() * deceleration / static_cast<float>(count) * radius);
}

void VehicleController::ApplyTracks(float drive, float steer, float brakePerWheel, int driven) {
    // Grips are remembered before any scaling, because the loop below overwrites them on the
    // colliders; scaling the live value would shrink it at every step. An empty collider still
    // gets an entry, so indices match `wheels`.
    if (sideGrip_.size() != wheels.size()) {
        sideGrip_.clear();
        for (const VehicleWheel& w : wheels) sideGrip_.push_back(w.collider ? w.collider->sidewaysGrip : 1.0f);
    }
    float perWheel = driven > 0 ? tuning.motorTorque / static_cast<float>(driven) : 0.0f;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* c = wheels[i].collider.Get();
        if (!c) continue;
        // Which belt: the side of the body the wheel sits on (+x is the right).
        float side = transform().ToLocal(c->transform().Position()).x >= 0.0f ? 1.0f : -1.0f;
        // Full right steer with no drive and a share of 0.6 gives −0.6 on the right and +0.6 on
        // the left, a turn on the spot. At full drive it gives 0.4 and, clamped, 1.
        float belt = std::clamp(drive - side * steer * tuning.spinTorqueShare, -1.0f, 1.0f);
        c->motorTorque = wheels[i].motor ? belt * perWheel : 0.0f;
        // A held brake would work against the belts' turning.
        c->brakeTorque = steer != 0.0f ? 0.0f : brakePerWheel;
        c->steerAngle = 0.0f;
        c->sidewaysGrip = sideGrip_[i] * (steer != 0.0f ? tuning.turnSideGrip : 1.0f);
    }
    if (RigidBody* body = Body()) TurnOnTracks(*body, transform().Up(), steer, tuning.turnRate, tuning.turnResponse);
}

void VehicleController::PhysicsUpdate() {
    float dt = Time::PhysicsStep();
    float throttle = std::clamp(static_cast<float>(gas_) - static_cast<float>(reverse_) + throttleAxis_ +
                                    static_cast<float>(keys_.forward) - static_cast<float>(keys_.back),
                                -1.0f, 1.0f);
    // The buttons setting ignores the analogue steer, but the keys add to either source.
    float steer = world().Part<VehicleSettings>().Steering() == SteeringInput::Buttons
                      ? static_cast<float>(right_) - static_cast<float>(left_)
                      : steerAxis_;
    steer = std::clamp(steer + static_cast<float>(keys_.right) - static_cast<float>(keys_.left), -1.0f, 1.0f);
    bool braking = brake_ || keys_.brake;

    float speed = ForwardSpeed();
    // Less lock at speed, and the wheels turn towards it at a finite rate.
    float fraction = std::clamp(std::abs(speed) / tuning.topSpeed, 0.0f, 1.0f);
    // Halfway to top speed the defaults give 35 − 20 × 0.5 = 25 degrees.
    float lock = tuning.maxSteerAngle + (tuning.steerAngleAtTopSpeed - tuning.maxSteerAngle) * fraction;
    float target = steer * lock;
    // Easing also covers a target on the other side, so the wheels come back through straight at
    // centreRate.
    bool easing = std::abs(target) < std::abs(steerAngle_) || target * steerAngle_ < 0.0f;
    float step = (easing && tuning.centreRate > 0.0f ? tuning.centreRate : tuning.steerRate) * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -step, step);

    // Wheels without a collider are left out, so the torque is shared only among those that can
    // take it.
    int driven = static_cast<int>(std::count_if(wheels.begin(), wheels.end(), [](const VehicleWheel& w) {
        return w.motor && w.collider;
    }));
    float motor = 0.0f;
    // Coasting is the default; the cases below replace it, with the brake input ahead of the
    // throttle.
    float brake = CoastBrake(speed);
    if (braking) {
        brake = tuning.brakeTorque;
    } else if (throttle > 0.0f && speed < -kDirectionChangeSpeed) {
        brake = tuning.brakeTorque * throttle;  // rolling back: the gas pedal stops it first
    } else if (throttle < 0.0f && speed > kDirectionChangeSpeed) {
        brake = tuning.brakeTorque * -throttle;
    } else if (throttle != 0.0f && driven > 0) {
        float limit = throttle > 0.0f ? tuning.topSpeed : tuning.reverseTopSpeed;
        // Full torque until close to the limit, none at it.
        float headroom = std::clamp((limit - std::abs(speed)) / (0.1f * limit), 0.0f, 1.0f);
        // At 11.4 of 12 m/s the headroom is 0.5, so four driven wheels get 2400 × 0.5 / 4 = 300
        // N·m each.
        motor = throttle * tuning.motorTorque * headroom / static_cast<float>(driven);
        brake = 0.0f;
    }
    braking_ = brake >= tuning.brakeTorque * 0.5f;
    if (tuning.tracked) {
        steerAngle_ = 0.0f;
        // The throttle as the car path left it: limited near top speed, none while stopping.
        float drive = driven > 0 && tuning.motorTorque > 0.0f ? motor * static_cast<float>(driven) / tuning.motorTorque : 0.0f;
        // Steer is zeroed under the brake input because ApplyTracks releases the brakes whenever
        // steer is not 0.
        ApplyTracks(drive, braking ? 0.0f : steer, brake, driven);
        return;
    }
    Apply(motor, brake);
}

void VehicleController::LateUpdate() {
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        SceneObject* visual = w.visual.Get();
        if (!c || !visual) continue;
        glm::vec3 p;
        glm::quat q;
        c->GetWorldPose(p, q);
        visual->transform().SetPositionAndRotation(p, q);
    }
}

// Off: nothing drives, every brake holds (the wheel colliders keep these values).
void VehicleController::OnDisable() {
    // Cleared before Apply, which writes this angle to the steering wheels.
    steerAngle_ = 0.0f;
    Apply(0.0f, tuning.brakeTorque);
}

}  // namespace engine
