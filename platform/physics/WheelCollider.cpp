/*
 * Keeps a wheel registered with the physics world while it is enabled, and answers for its pose,
 * ground contact and slices from the state that PhysicsWorld::StepWheels last left in it.
 */
#include "WheelCollider.h"

#include <algorithm>

#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"

namespace engine {

WheelCollider::~WheelCollider() {
    // PartIfMade, so that tearing a wheel down does not bring a physics world into being.
    if (PhysicsWorld* physics = world().PartIfMade<PhysicsWorld>()) physics->Unregister(*this, true);
}

void WheelCollider::OnEnable() { world().Part<PhysicsWorld>().Register(*this); }
void WheelCollider::OnDisable() { world().Part<PhysicsWorld>().Unregister(*this); }

RigidBody* WheelCollider::AttachedRigidBody() const { return world().Part<PhysicsWorld>().LiveBodyFor(sceneObject()); }

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    substepSpeed_ = speedThreshold;
    substepsBelow_ = std::max(1, stepsBelowThreshold);
    substepsAbove_ = std::max(1, stepsAboveThreshold);
}

// Given (5, 12, 15), a body at 4 m/s gets 12 slices and one at exactly 5 gets 15.
int WheelCollider::SubstepsAt(float bodySpeed) const { return bodySpeed < substepSpeed_ ? substepsBelow_ : substepsAbove_; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& t = transform();
    RigidBody* body = AttachedRigidBody();
    glm::quat bodyRot = body ? body->transform().Rotation() : t.Rotation();
    glm::vec3 down = bodyRot * glm::vec3(0, -1, 0);
    // At rest length 0.3 and compression 0.1 the centre is 0.2 below the mount.
    position = t.Position() + down * (suspensionDistance - compression_);
    glm::quat steer = glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0));
    glm::quat spin = glm::angleAxis(glm::radians(spinAngle_), glm::vec3(1, 0, 0));
    // Read from the right: spin about the axle first, then steer, so the axle turns with the
    // steering.
    rotation = t.Rotation() * steer * spin;
}

}  // namespace engine
