#include "Collider.h"

#include "Collision.h"
#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (state_ && state_->registered) world().Part<PhysicsWorld>().Unregister(*this, true);
}

void Collider::SetTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (!state_ || !state_->registered) return;
    // What it touched as a solid (or held as a trigger) ends now; the new kind of contact
    // starts at the next step.
    world().Part<PhysicsWorld>().ForgetContacts(*this);
    world().Part<PhysicsWorld>().MarkDirty(*this);
}

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (!state_) return;
    state_->shapeDirty = true;
    world().Part<PhysicsWorld>().MarkDirty(*this);
}

btCollisionShape* Collider::BulletShape() const { return state_ ? state_->shape.get() : nullptr; }

RigidBody* Collider::AttachedRigidBody() const { return state_ ? state_->body : nullptr; }

// A part of a body goes by the body's layer; an object of its own is re-filtered.
void Collider::OnLayerChanged() {
    if (state_ && state_->placement == State::Placement::Separate) world().Part<PhysicsWorld>().MarkDirty(*this);
}

void Collider::OnEnable() { world().Part<PhysicsWorld>().Register(*this); }
void Collider::OnDisable() { world().Part<PhysicsWorld>().Unregister(*this); }

SceneObject& Collision::sceneObject() const { return collider->sceneObject(); }

}  // namespace engine
