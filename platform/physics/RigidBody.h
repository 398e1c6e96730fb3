#pragma once
// A body moved by physics (dynamic) or by its transform (kinematic). Its shape is the
// compound of the solid colliders on its object and children. Forces and impulses are
// applied at the next physics step.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, over one physics step
    Acceleration,    // m/s², over one physics step, whatever the mass
    Impulse,         // N·s, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    // Kinematic bodies follow their transform and push dynamic ones; switching stops the body.
    void SetKinematic(bool on);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Drag: the share of speed lost per second at small values, as speed × (1 − drag × dt) per step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // In the object's own axes, relative to its origin.
    const glm::vec3& CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const glm::vec3& local);
    glm::vec3 WorldCenterOfMass() const;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);
    glm::vec3 PointVelocity(const glm::vec3& worldPoint) const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from centre (lowered by upwardsModifier, which lifts the body), of
    // strength force at the centre falling linearly to nothing at radius, measured to the
    // body's centre of mass. Bodies at or beyond the radius are left alone.
    void AddBlastImpulse(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    struct State;  // the body's Bullet side, owned by the physics world

private:
    friend class PhysicsWorld;
    std::unique_ptr<State> state_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool forcesQueued_ = false;  // any of the pending values below may be non-zero
    glm::vec3 centerOfMass_{0.0f};
    // Used while the body has no Bullet side yet.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    // Gathered until the next step, in world axes.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingImpulse_{0.0f};
    glm::vec3 pendingAngularImpulse_{0.0f};
};

}  // namespace engine
