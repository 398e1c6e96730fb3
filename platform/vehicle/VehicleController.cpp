#include "VehicleController.h"

#include <algorithm>
#include <cmath>

#include "VehicleSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
constexpr float kDirectionChangeSpeed = 0.5f;  // m/s: below this a push the other way drives, above it brakes
}

RigidBody* VehicleController::Body() const { return sceneObject().GetComponentInParent<RigidBody>(); }

float VehicleController::ForwardSpeed() const {
    RigidBody* body = Body();
    return body ? glm::dot(body->Velocity(), transform().Forward()) : 0.0f;
}

void VehicleController::Apply(float motorPerWheel, float brakePerWheel) {
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->motorTorque = w.motor ? motorPerWheel : 0.0f;
        c->brakeTorque = brakePerWheel;
        c->steerAngle = w.steering ? steerAngle_ : 0.0f;
    }
}

void VehicleController::PhysicsUpdate() {
    float dt = Time::PhysicsStep();
    float throttle = std::clamp(static_cast<float>(gas_) - static_cast<float>(reverse_) + throttleAxis_ +
                                    static_cast<float>(keys_.forward) - static_cast<float>(keys_.back),
                                -1.0f, 1.0f);
    float steer = VehicleSettings::Steering() == SteeringInput::Buttons
                      ? static_cast<float>(right_) - static_cast<float>(left_)
                      : steerAxis_;
    steer = std::clamp(steer + static_cast<float>(keys_.right) - static_cast<float>(keys_.left), -1.0f, 1.0f);
    bool braking = brake_ || keys_.brake;

    float speed = ForwardSpeed();
    // Less lock at speed, and the wheels turn towards it at a finite rate.
    float fraction = std::clamp(std::abs(speed) / tuning.topSpeed, 0.0f, 1.0f);
    float lock = tuning.maxSteerAngle + (tuning.steerAngleAtTopSpeed - tuning.maxSteerAngle) * fraction;
    float target = steer * lock;
    float step = tuning.steerRate * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -step, step);

    int driven = static_cast<int>(std::count_if(wheels.begin(), wheels.end(), [](const VehicleWheel& w) {
        return w.motor && w.collider;
    }));
    float motor = 0.0f;
    float brake = tuning.idleBrakeTorque;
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
        motor = throttle * tuning.motorTorque * headroom / static_cast<float>(driven);
        brake = 0.0f;
    }
    braking_ = brake >= tuning.brakeTorque * 0.5f;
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
    steerAngle_ = 0.0f;
    Apply(0.0f, tuning.brakeTorque);
}

}  // namespace engine
