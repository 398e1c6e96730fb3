#include "PhysicsWorld.h"

#include <algorithm>

#include "PhysicsState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

// The pose of t in the frame of one of its ancestors, walking local values only so that
// it reads exactly the same while nothing between them moves.
bool PoseInAncestor(const Transform& t, const Transform& ancestor, glm::vec3& p, glm::quat& q) {
    p = glm::vec3(0.0f);
    q = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Transform* x = &t; x != &ancestor; x = x->Parent()) {
        if (!x) return false;
        p = x->LocalPosition() + x->LocalRotation() * (x->LocalScale() * p);
        q = x->LocalRotation() * q;
    }
    p = ancestor.LossyScale() * p;
    return true;
}

// The newest stamp of a body's transform chain and of its parts' chains up to it: while it
// holds, neither the body's pose nor any part's place on it has changed. Zero when a part
// is no longer below the body.
uint64_t BodyStamp(const RigidBody::State& s, const Transform& t) {
    uint64_t newest = t.ChainStamp();
    if (s.ownParts) return newest;
    for (const Collider* c : s.parts) {
        for (const Transform* x = &c->sceneObject().transform(); x != &t; x = x->Parent()) {
            if (!x) return 0;
            newest = std::max(newest, x->Stamp());
        }
    }
    return newest;
}

void PhysicsWorld::SyncBody(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    btRigidBody& body = *s.body;
    const Transform& t = b.sceneObject().transform();
    uint64_t stamp = BodyStamp(s, t);
    if (stamp != 0 && stamp == s.syncedStamp) return;
    s.syncedStamp = stamp;
    glm::vec3 p = t.Position();
    glm::quat q = t.Rotation();
    if (p != s.lastPosition || q != s.lastRotation) {
        // Kinematic bodies follow their transform (Bullet derives their velocity from the
        // move); a dynamic body moved by the game is put where it was put.
        body.setWorldTransform(MakeTransform(p + q * b.centerOfMass_, q));
        if (!b.kinematic_) body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        Watch(b);
        s.lastPosition = p;
        s.lastRotation = q;
        if (!body.isActive()) world_->updateSingleAabb(&body);
        Disturb(b);
    }
    // Parts that moved or scaled on the body (a turning blade, a tipping bed).
    bool changed = false;
    for (size_t i = 0; i < s.parts.size(); ++i) {
        Collider& c = *s.parts[i];
        Collider::State& cs = *c.state_;
        if (&c.sceneObject() == &b.sceneObject() && cs.scale == c.ShapeScale(t.LossyScale())) continue;
        glm::vec3 cp;
        glm::quat cq;
        if (!PoseInAncestor(c.transform(), t, cp, cq)) {
            MarkDirty(c);  // moved out from under the body
            s.syncedStamp = 0;
            continue;
        }
        glm::vec3 scale = c.ShapeScale(c.transform().LossyScale());
        if (cp == cs.lastPosition && cq == cs.lastRotation && scale == cs.scale) continue;
        if (scale != cs.scale) {
            cs.scale = scale;
            cs.shape->setLocalScaling(ToBt(scale));
        }
        cs.lastPosition = cp;
        cs.lastRotation = cq;
        glm::vec3 origin = cp + cq * (cs.scale * c.ShapeOrigin()) - b.centerOfMass_;
        if (s.plainShape && (origin != glm::vec3(0.0f) || cq != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            MarkDirty(b);  // no longer at the centre: back into a compound
            s.syncedStamp = 0;
            continue;
        }
        s.compound->updateChildTransform(static_cast<int>(i), MakeTransform(origin, cq), false);
        changed = true;
    }
    if (changed) {
        if (!s.plainShape) s.compound->recalculateLocalAabb();
        body.activate(true);
        Watch(b);
        Disturb(b);
    }
}

void PhysicsWorld::SyncSeparate(Collider& c) {
    Collider::State& s = *c.state_;
    const Transform& t = c.transform();
    uint64_t stamp = t.ChainStamp();
    if (stamp == s.syncedStamp) return;
    s.syncedStamp = stamp;
    glm::vec3 p = t.Position();
    glm::quat q = t.Rotation();
    glm::vec3 lossy = t.LossyScale();
    glm::vec3 scale = c.ShapeScale(lossy);
    if (p == s.lastPosition && q == s.lastRotation && scale == s.scale) return;
    if (scale != s.scale) {
        s.scale = scale;
        s.shape->setLocalScaling(ToBt(scale));
    }
    s.lastPosition = p;
    s.lastRotation = q;
    s.object->setWorldTransform(MakeTransform(p + q * (lossy * c.ShapeOrigin()), q));
    world_->updateSingleAabb(s.object.get());
    Disturb(c);
}

void PhysicsWorld::ReadVelocity(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    // A body that has slept untouched since it was last read still has that velocity.
    bool resting = s.proxy.sleep.asleep && s.proxy.sleep.asleepBefore;
    if (!resting || !s.velocityHeld) {
        s.velocityBeforeStep = ToGlm(s.body->getLinearVelocity());
        s.velocityHeld = resting;
    }
}

void PhysicsWorld::ApplyQueuedForces(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    btRigidBody& body = *s.body;
    if (!b.forcesQueued_) return;
    b.forcesQueued_ = false;
    bool any = b.pendingForce_ != glm::vec3(0.0f) || b.pendingTorque_ != glm::vec3(0.0f) ||
               b.pendingImpulse_ != glm::vec3(0.0f) || b.pendingAngularImpulse_ != glm::vec3(0.0f);
    if (!any) return;
    if (!b.kinematic_) {
        body.activate(true);
        body.applyCentralForce(ToBt(b.pendingForce_));
        body.applyTorque(ToBt(b.pendingTorque_));
        body.applyCentralImpulse(ToBt(b.pendingImpulse_));
        body.applyTorqueImpulse(ToBt(b.pendingAngularImpulse_));
        s.velocityBeforeStep = ToGlm(body.getLinearVelocity());
        s.velocityHeld = false;
    }
    b.pendingForce_ = b.pendingTorque_ = b.pendingImpulse_ = b.pendingAngularImpulse_ = glm::vec3(0.0f);
}

bool PhysicsWorld::WriteBack(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld || b.kinematic_ || !s.body->isActive()) return false;
    const btTransform& w = s.body->getWorldTransform();
    glm::quat q = ToGlm(w.getRotation());
    glm::vec3 p = ToGlm(w.getOrigin()) - q * b.centerOfMass_;
    Transform& t = b.sceneObject().transform();
    bool synced = s.syncedStamp != 0 && s.syncedStamp == BodyStamp(s, t);
    t.SetPositionAndRotation(p, q);
    // Read back what the transform holds so that rounding under a parent is not taken
    // for a move by the game at the next step.
    s.lastPosition = t.Parent() ? t.Position() : p;
    s.lastRotation = t.Parent() ? t.Rotation() : t.LocalRotation();
    // Our own write is no move by the game: the next sync would find everything as left here.
    if (synced) s.syncedStamp = BodyStamp(s, t);
    return true;
}

void PhysicsWorld::Watch(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (s.watched || !s.registered) return;
    s.watched = true;
    watched_.push_back(&b);
}

void PhysicsWorld::QueueForces(RigidBody& b) {
    if (b.state_->registered) forced_.push_back(&b);
}

// Asleep through two rounds with its velocity read: the steps would find nothing new in it.
bool PhysicsWorld::Settled(const RigidBody& b) const {
    const RigidBody::State& s = *b.state_;
    if (!s.inWorld) return true;
    return !s.body->isActive() && s.proxy.sleep.asleep && s.proxy.sleep.asleepBefore && s.velocityHeld &&
           !b.forcesQueued_;
}

void PhysicsWorld::NoteActivity(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    bool asleep = !s.body->isActive();
    SleepMarks& marks = s.proxy.sleep;
    if (marks.asleep && !asleep) contacts_.NoteWoken();
    marks.asleepBefore = marks.asleep;
    marks.asleep = asleep;
    if (!asleep || !marks.asleepBefore) s.velocityHeld = false;
}

void PhysicsWorld::Disturb(Collider& c) {
    contacts_.Disturb(c.state_->proxy.sleep);
}

void PhysicsWorld::Disturb(RigidBody& b) {
    contacts_.Disturb(b.state_->proxy.sleep);
}

}  // namespace engine
