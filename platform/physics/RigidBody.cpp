/*
 * Holds a body's settings and motion for the game and passes them on to Bullet by three routes.
 * Mass, kind, drag, gravity and centre of mass are stored here and marked with the physics world,
 * which applies them at its next flush. Velocities go straight to the Bullet body while it is in
 * the world, and otherwise live in fields of this object. Forces and torques only add up in
 * pending sums, and the body is queued so that the next step can use them.
 */
#include "RigidBody.h"

#include <algorithm>

#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"

namespace engine {

RigidBody::RigidBody() : state_(std::make_unique<State>()) {}

RigidBody::~RigidBody() {
    // The world lists its bodies by raw pointer, so one still registered has to leave before its
    // memory goes.
    if (state_->registered) world().Part<PhysicsWorld>().Unregister(*this, true);
}

void RigidBody::OnEnable() { world().Part<PhysicsWorld>().Register(*this); }
void RigidBody::OnDisable() {
    // Both are read before Unregister, while the getters can still reach the Bullet body;
    // afterwards the getters return these fields.
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    world().Part<PhysicsWorld>().Unregister(*this);
}

// Re-filtered at the next flush (its pairs are found afresh).
void RigidBody::OnLayerChanged() {
    if (state_->registered) world().Part<PhysicsWorld>().MarkDirty(*this);
}

namespace {
// Null for a body that is built but not in the world, so callers fall back to the stored fields.
btRigidBody* Live(const RigidBody::State& s) { return s.inWorld ? s.body.get() : nullptr; }
}  // namespace

void RigidBody::SetMass(float mass) {
    // Bullet takes a mass of zero to mean a static object, so a floor keeps the body movable.
    mass_ = std::max(mass, 1e-4f);
    world().Part<PhysicsWorld>().MarkSettingsDirty(*this);
}

void RigidBody::SetKinematic(bool on) {
    // Setting the same kind again must not stop a moving body.
    if (kinematic_ == on) return;
    kinematic_ = on;
    state_->velocityHeld = false;
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    if (btRigidBody* b = Live(*state_)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        world().Part<PhysicsWorld>().Watch(*this);
    }
    world().Part<PhysicsWorld>().MarkSettingsDirty(*this);
}

void RigidBody::SetUseGravity(bool on) {
    useGravity_ = on;
    world().Part<PhysicsWorld>().MarkSettingsDirty(*this);
}

void RigidBody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    world().Part<PhysicsWorld>().MarkSettingsDirty(*this);
}

void RigidBody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    world().Part<PhysicsWorld>().MarkSettingsDirty(*this);
}

void RigidBody::SetCenterOfMass(const glm::vec3& local) {
    // A new centre of mass has the body built again, where the other settings are switched in
    // place.
    centerOfMass_ = local;
    world().Part<PhysicsWorld>().MarkDirty(*this);
}

glm::vec3 RigidBody::WorldCenterOfMass() const {
    if (btRigidBody* b = Live(*state_)) return ToGlm(b->getCenterOfMassPosition());
    // The offset is turned but not scaled: at (0, 2, 0), unrotated, an offset of (0, -0.5, 0)
    // gives (0, 1.5, 0).
    return transform().Position() + transform().Rotation() * centerOfMass_;
}

glm::vec3 RigidBody::Velocity() const {
    if (btRigidBody* b = Live(*state_)) return ToGlm(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::SetVelocity(const glm::vec3& v) {
    if (kinematic_) return;
    velocity_ = v;
    state_->velocityHeld = false;
    if (btRigidBody* b = Live(*state_)) {
        b->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // waking it.
        b->activate(true);
        world().Part<PhysicsWorld>().Watch(*this);
    }
}

glm::vec3 RigidBody::AngularVelocity() const {
    if (btRigidBody* b = Live(*state_)) return ToGlm(b->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
    if (kinematic_) return;
    angularVelocity_ = w;
    if (btRigidBody* b = Live(*state_)) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
        world().Part<PhysicsWorld>().Watch(*this);
    }
}

glm::vec3 RigidBody::PointVelocity(const glm::vec3& worldPoint) const {
    // A spin of (0, 2, 0) at a point 3 along x from the centre adds (0, 0, -6) to the linear
    // velocity.
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

bool RigidBody::IsSleeping() const {
    btRigidBody* b = Live(*state_);
    // False as well for a body that is not in the world.
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (btRigidBody* b = Live(*state_)) {
        b->activate(true);
        world().Part<PhysicsWorld>().Watch(*this);
    }
}

void RigidBody::Sleep() {
    // Forces already queued are not cleared here.
    state_->velocityHeld = false;
    if (btRigidBody* b = Live(*state_)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
        world().Part<PhysicsWorld>().Watch(*this);
    }
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // The mass is multiplied in now: 3 m/s² on a mass of 2 is stored as a force of 6.
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingImpulse_ += force * mass_; break;
    }
    // The flag keeps a body from being queued twice, however many forces it gathers.
    if (!forcesQueued_) world().Part<PhysicsWorld>().QueueForces(*this);
    forcesQueued_ = true;
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (kinematic_) return;
    // This also queues the body, so the torque below needs no queueing of its own.
    AddForce(force, mode);
    // The arm is measured at the time of the call: (0, 0, 10) applied 2 along x from the centre
    // gives (0, -20, 0).
    glm::vec3 torque = glm::cross(worldPoint - WorldCenterOfMass(), force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        pendingTorque_ += mode == ForceMode::Force ? torque : torque * mass_;
    } else {
        pendingAngularImpulse_ += mode == ForceMode::Impulse ? torque : torque * mass_;
    }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
        // Mass-free modes scale by the mass as a stand-in for the inertia.
        case ForceMode::Acceleration: pendingTorque_ += torque * mass_; break;
        case ForceMode::VelocityChange: pendingAngularImpulse_ += torque * mass_; break;
    }
    if (!forcesQueued_) world().Part<PhysicsWorld>().QueueForces(*this);
    forcesQueued_ = true;
}

void RigidBody::AddBlastImpulse(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // A radius of zero would otherwise reach the division below.
    if (kinematic_ || radius <= 0.0f) return;
    glm::vec3 target = WorldCenterOfMass();
    float distance = glm::length(target - centre);
    if (distance >= radius) return;
    // The push comes from a point lowered by the modifier, so it lifts as well.
    glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
    // Only the direction uses the lowered point; the falloff keeps the distance to the real
    // centre.
    glm::vec3 dir = target - from;
    // A body exactly at the lowered point has no direction to normalise, so it is pushed straight
    // up.
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : glm::vec3(0.0f, 1.0f, 0.0f);
    // With force 100, radius 5 and distance 2 the push is 60, through the centre of mass and so
    // without spin.
    AddForce(dir * (force * (1.0f - distance / radius)), mode);
}

}  // namespace engine
