/*
 * Keeps each joint's Bullet constraint in step with its two bodies. Enabling a joint only lists
 * it; SyncJoints makes the constraint once both bodies are in the world and remakes it when either
 * one changes. DetachJoints takes a body's constraints out of the world but leaves them allocated,
 * and the joint's next Release deletes its own.
 */
#include "Joint.h"

#include <algorithm>

#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

Joint::~Joint() {
    if (PhysicsWorld* physics = world().PartIfMade<PhysicsWorld>()) physics->Unregister(*this);
}
void Joint::OnEnable() { world().Part<PhysicsWorld>().Register(*this); }
void Joint::OnDisable() { world().Part<PhysicsWorld>().Unregister(*this); }

void Joint::Release() {
    // In the world only while both bodies are (a leaving body takes its joints out first).
    if (inWorld_) world().Part<PhysicsWorld>().Bullet().removeConstraint(constraint_);
    inWorld_ = false;
    delete constraint_;
    constraint_ = nullptr;
    a_ = b_ = nullptr;
}

void PhysicsWorld::Register(Joint& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}

void PhysicsWorld::Unregister(Joint& j) {
    std::erase(joints_, &j);
    j.Release();
}

btRigidBody* PhysicsWorld::BulletBodyOf(RigidBody* b) const {
    return b && b->state_ && b->state_->inWorld ? b->state_->body.get() : nullptr;
}

void PhysicsWorld::DetachJoints(btRigidBody& body) {
    // Backwards, because removeConstraint drops the entry from this same list while the loop runs.
    for (int i = body.getNumConstraintRefs() - 1; i >= 0; --i) {
        btTypedConstraint* c = body.getConstraintRef(i);
        if (auto* j = static_cast<Joint*>(c->getUserConstraintPtr())) j->inWorld_ = false;
        world_->removeConstraint(c);
    }
}

void PhysicsWorld::SyncJoints() {
    for (Joint* j : joints_) {
        btRigidBody* a = BulletBodyOf(LiveBodyFor(j->sceneObject()));
        btRigidBody* b = BulletBodyOf(j->connectedBody.Get());
        // DetachJoints clears inWorld_ but leaves a_ and b_ set, so matching pointers alone do not
        // prove that the constraint still stands.
        if (j->inWorld_ && a == j->a_ && b == j->b_) continue;
        j->Release();
        if (!a || !b || a == b) continue;
        // The anchor's place now, on each body's centre-of-mass frame.
        btVector3 at = ToBt(j->transform().LocalToWorld() * glm::vec4(j->anchor, 1.0f));
        auto* c = new btPoint2PointConstraint(*a, *b, a->getCenterOfMassTransform().inverse() * at,
                                              b->getCenterOfMassTransform().inverse() * at);
        c->setUserConstraintPtr(j);
        // Besides stopping the pair from colliding, true makes Bullet record the constraint on
        // both bodies, which is the list DetachJoints walks.
        world_->addConstraint(c, true);
        a->activate(true);
        b->activate(true);
        j->constraint_ = c;
        j->a_ = a;
        j->b_ = b;
        j->inWorld_ = true;
    }
}

}  // namespace engine
