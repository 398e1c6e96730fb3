#pragma once
// A wheel on a rigid body (on the body's object or a child): a suspension ray cast down
// from the object's position along the body's down axis, a spring and damper holding the
// body up, and tyre forces at the contact from motor torque, brake torque and grip. The
// wheel's object marks the top of the suspension; the wheel hangs up to
// suspensionDistance below it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace engine {

class Collider;
class RigidBody;

struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 forwardDir{0.0f};
    glm::vec3 sidewaysDir{0.0f};
    float force = 0.0f;  // suspension force, newtons
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float spring = 35000.0f;  // N per metre of compression
    float damper = 4500.0f;   // N per m/s of compression speed
    float mass = 20.0f;       // of the wheel, for its spin in the air
    float forwardGrip = 1.0f;   // friction coefficient along the tyre
    float sidewaysGrip = 1.0f;  // friction coefficient across the tyre
    // Inputs, applied at every physics step until changed.
    float motorTorque = 0.0f;  // N·m, positive drives forward
    float brakeTorque = 0.0f;  // N·m, always against the rolling
    float steerAngle = 0.0f;   // degrees about the body's up axis, positive turns right

    // Revolutions per minute, positive when rolling forward.
    float Rpm() const { return rpm_; }
    bool IsGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's centre is and how it is turned, for its visual.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    RigidBody* AttachedRigidBody() const;

    // How many slices of a physics step the spring and tyre work in: stepsBelowThreshold while
    // the body is slower than speedThreshold (m/s), stepsAboveThreshold from it up. Stiff or
    // heavily damped wheels under a light body stay steady with more. One slice by default.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    // The slices a body moving at this speed gets.
    int SubstepsAt(float bodySpeed) const;

    ~WheelCollider() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct WheelStep;
    float rpm_ = 0.0f;
    float spinAngle_ = 0.0f;  // degrees, for the visual
    float compression_ = 0.0f;
    bool grounded_ = false;
    WheelHit hit_;
    float substepSpeed_ = 0.0f;
    int substepsBelow_ = 1;
    int substepsAbove_ = 1;
};

}  // namespace engine
