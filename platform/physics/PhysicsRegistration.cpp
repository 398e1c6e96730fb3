#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "PhysicsState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Bullet hands every moving dynamic body to its motion state after a step: that is how the
// world hears which bodies to write back without looking at all of them.
struct BodyMotion : btMotionState {
    PhysicsWorld& world;
    RigidBody& owner;
    const btRigidBody* body = nullptr;
    BodyMotion(PhysicsWorld& w, RigidBody& b) : world(w), owner(b) {}
    void getWorldTransform(btTransform& out) const override {
        if (body) out = body->getWorldTransform();
    }
    void setWorldTransform(const btTransform&) override { world.Watch(owner); }
};

// Below these (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepSpeed = 0.5f;
constexpr float kSleepSpin = 0.5f;

// Drag as speed × (1 − drag × dt) per step, in Bullet's per-second damping.
float DampingFor(float drag) {
    float perStep = std::max(0.0f, 1.0f - drag * kPhysicsStep);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / kPhysicsStep), 0.0f, 1.0f);
}

// Slots a cache line apart, handed out lowest first so that bodies made together lie together.
constexpr size_t kSlabAlign = 64;
constexpr size_t kSlot = (sizeof(btRigidBody) + kSlabAlign - 1) / kSlabAlign * kSlabAlign;
constexpr size_t kPerSlab = 256;

}  // namespace

BodySlabs::~BodySlabs() {
    for (std::byte* slab : slabs_) ::operator delete(slab, std::align_val_t(kSlabAlign));
}

void* BodySlabs::Take() {
    if (free_.empty()) {
        auto* slab = static_cast<std::byte*>(::operator new(kSlot * kPerSlab, std::align_val_t(kSlabAlign)));
        slabs_.push_back(slab);
        for (size_t i = kPerSlab; i-- > 0;) free_.push_back(slab + i * kSlot);
    }
    void* slot = free_.back();
    free_.pop_back();
    return slot;
}

void BodySlabs::Give(void* slot) { free_.push_back(static_cast<std::byte*>(slot)); }

BodySlabs::Ptr BodySlabs::Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
    return Ptr(new (Take()) btRigidBody(info), Release{this});
}

void BodySlabs::Release::operator()(btRigidBody* body) const {
    body->~btRigidBody();
    slabs->Give(body);
}

void PhysicsWorld::EnsureSystem() {
    if (systemId_ != 0) return;
    if (used_ && colliders_.empty() && bodies_.empty() && wheels_.empty()) CreateBulletWorld();
    used_ = true;
    systemId_ = owner_.AddSystem(FrameStage::PhysicsStep, [this] { Step(); });
}

// The system goes when the last physics component does, so a reset world (which drops
// every system) gets it back with its first new component. Components destroyed without
// their hooks (a world reset, the process ending) leave the world's list alone: it is
// being cleared or torn down.
void PhysicsWorld::ReleaseSystemIfEmpty(bool quiet) {
    if (systemId_ == 0 || !colliders_.empty() || !bodies_.empty() || !wheels_.empty()) return;
    if (!quiet) owner_.RemoveSystem(systemId_);
    systemId_ = 0;
    contacts_.Clear();
}

void PhysicsWorld::Register(Collider& c) {
    if (!c.state_) c.state_ = std::make_unique<Collider::State>();
    if (c.state_->registered) return;
    EnsureSystem();
    c.state_->registered = true;
    c.state_->serial = ++nextSerial_;
    colliders_.push_back(&c);
    MarkDirty(c);
}

void PhysicsWorld::Unregister(Collider& c, bool quiet) {
    if (!c.state_ || !c.state_->registered) return;
    if (!quiet) ForgetContacts(c);
    Unplace(c);
    c.state_->registered = false;
    c.state_->dirty = false;
    std::erase(colliders_, &c);
    std::erase(dirtyColliders_, &c);
    ReleaseSystemIfEmpty(quiet);
}

void PhysicsWorld::MarkDirty(Collider& c) {
    if (!c.state_ || !c.state_->registered || c.state_->dirty) return;
    c.state_->dirty = true;
    dirtyColliders_.push_back(&c);
}

void PhysicsWorld::Register(RigidBody& b) {
    if (!b.state_->registered) {
        EnsureSystem();
        b.state_->registered = true;
        bodies_.push_back(&b);
        if (b.forcesQueued_) forced_.push_back(&b);  // queued while it was away
    }
    MarkDirty(b);
    // Colliders below may now belong to this body.
    for (Collider* c : b.sceneObject().GetComponentsInChildren<Collider>(true)) MarkDirty(*c);
}

void PhysicsWorld::Unregister(RigidBody& b, bool quiet) {
    RigidBody::State& s = *b.state_;
    if (!s.registered) return;
    if (s.inWorld) {
        DetachJoints(*s.body);
        world_->removeRigidBody(s.body.get());
    }
    s.inWorld = false;
    Disturb(b);
    // Its parts fall back to their own objects (or to a body further up).
    auto parts = s.parts;
    for (Collider* c : parts) {
        if (!quiet) ForgetContacts(*c);
        c->state_->placement = Collider::State::Placement::None;
        c->state_->body = nullptr;
        MarkDirty(*c);
    }
    // Triggers riding on it are re-placed too.
    for (Collider* c : colliders_) {
        if (c->state_->body != &b) continue;
        c->state_->body = nullptr;
        c->state_->proxy.body = nullptr;
        MarkDirty(*c);
    }
    s.parts.clear();
    if (s.compound) {
        while (s.compound->getNumChildShapes() > 0) s.compound->removeChildShapeByIndex(0);
    }
    s.registered = false;
    s.dirty = false;
    std::erase(bodies_, &b);
    std::erase(dirtyBodies_, &b);
    if (s.watched) std::erase(watched_, &b);
    s.watched = false;
    std::erase(forced_, &b);
    ReleaseSystemIfEmpty(quiet);
}

void PhysicsWorld::MarkDirty(RigidBody& b) {
    b.state_->partsDirty = true;
    MarkSettingsDirty(b);
}

void PhysicsWorld::MarkSettingsDirty(RigidBody& b) {
    if (!b.state_->registered || b.state_->dirty) return;
    b.state_->dirty = true;
    dirtyBodies_.push_back(&b);
}

void PhysicsWorld::Register(WheelCollider& w) {
    if (std::find(wheels_.begin(), wheels_.end(), &w) != wheels_.end()) return;
    EnsureSystem();
    wheels_.push_back(&w);
}

void PhysicsWorld::Unregister(WheelCollider& w, bool quiet) {
    std::erase(wheels_, &w);
    w.grounded_ = false;
    ReleaseSystemIfEmpty(quiet);
}

void PhysicsWorld::Unplace(Collider& c) {
    Collider::State& s = *c.state_;
    if (s.placement == Collider::State::Placement::Compound) {
        RemoveFromCompound(c);
    } else if (s.placement == Collider::State::Placement::Separate) {
        world_->removeCollisionObject(s.object.get());
        std::erase(separate_, &c);
        if (s.proxy.kind == BulletProxy::Kind::Moving) --movingSeparate_;
    }
    if (s.placement != Collider::State::Placement::None) Disturb(c);
    s.placement = Collider::State::Placement::None;
    s.body = nullptr;
}

void PhysicsWorld::RemoveFromCompound(Collider& c) {
    RigidBody* b = c.state_->body;
    if (!b || !b->state_->compound) return;
    RigidBody::State& bs = *b->state_;
    auto it = std::find(bs.parts.begin(), bs.parts.end(), &c);
    if (it == bs.parts.end()) return;
    // Bullet moves the last child into the freed index; the part list does the same.
    int index = static_cast<int>(it - bs.parts.begin());
    bs.compound->removeChildShapeByIndex(index);
    *it = bs.parts.back();
    bs.parts.pop_back();
    // A body that wore the part's own shape must not keep it: the collider may go at once.
    if (bs.body && bs.body->getCollisionShape() == c.state_->shape.get()) bs.body->setCollisionShape(&emptyShape_);
    MarkDirty(*b);
}

void PhysicsWorld::Flush() {
    if (locked_) return;
    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    flushed_ = flushed_ || !colliders.empty() || !dirtyBodies_.empty();
    for (Collider* c : colliders) {
        c->state_->dirty = false;
        Place(*c);
    }
    auto bodies = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    for (RigidBody* b : bodies) {
        RigidBody::State& bs = *b->state_;
        bs.dirty = false;
        // Only its settings changed (the blast freeing a held brick): switched where it is,
        // since taking a body out makes Bullet scan every pair it has.
        if (bs.inWorld && !bs.partsDirty && bs.proxy.layer == b->sceneObject().layer) {
            ApplySettings(*b, b->Velocity(), b->AngularVelocity());
        } else {
            RebuildBody(*b);
        }
    }
    if (!bodies.empty()) ReserveRoom();
}

// Room for the contacts of bodies touching on every side, taken as they come (a level loading)
// rather than in the step in which they first all touch (a held wall freed at once): the
// solver's pools (two rows of 160 bytes a point, 2.5 KB a body) and the contact table's pairs,
// four a body.
void PhysicsWorld::ReserveRoom() {
    constexpr size_t kPairsPerBody = 4;
    const size_t points = solver_->ReserveFor(bodies_.size());
    contacts_.Reserve(points / RoomySolver::kPointsPerBody * kPairsPerBody);
}

void PhysicsWorld::Place(Collider& c) {
    Collider::State& s = *c.state_;
    Unplace(c);
    if (!s.registered) return;
    const Transform& t = c.transform();
    if (s.shapeDirty || !s.shape) {
        s.shape = c.CreateShape();
        s.shapeDirty = false;
    }
    s.scale = c.ShapeScale(t.LossyScale());
    s.shape->setLocalScaling(ToBt(s.scale));

    RigidBody* body = LiveBodyFor(c.sceneObject());
    if (body && !c.trigger_ && !c.MovesItself()) {
        // Joins the body's compound when the body is rebuilt.
        s.placement = Collider::State::Placement::Compound;
        s.body = body;
        MarkDirty(*body);
        return;
    }
    s.placement = Collider::State::Placement::Separate;
    s.body = body;
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    using Kind = BulletProxy::Kind;
    s.proxy = BulletProxy{(body || c.MovesItself()) ? Kind::Moving : Kind::Static, c.trigger_, c.sceneObject().layer,
                          &c, body, {}, &c, s.serial};
    o.setUserPointer(&s.proxy);
    if (s.proxy.kind == Kind::Moving) ++movingSeparate_;
    int flags = s.proxy.kind == Kind::Moving ? btCollisionObject::CF_KINEMATIC_OBJECT
                                             : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    glm::quat q = t.Rotation();
    glm::vec3 p = t.Position() + q * (t.LossyScale() * c.ShapeOrigin());
    o.setWorldTransform(MakeTransform(p, q));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    s.lastPosition = t.Position();
    s.lastRotation = q;
    s.syncedStamp = 0;
    world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Static things sleep so resting bodies next to them cost nothing; movers stay awake.
    o.forceActivationState(s.proxy.kind == Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    s.proxy.sleep.asleep = s.proxy.sleep.asleepBefore = s.proxy.kind == Kind::Static;
    // Kept in registration order, the order the colliders are synced in.
    auto bySerial = [](const Collider* x, const Collider* y) { return x->state_->serial < y->state_->serial; };
    auto at = std::upper_bound(separate_.begin(), separate_.end(), &c, bySerial);
    separate_.insert(at, &c);
    Disturb(c);
}

void PhysicsWorld::RebuildBody(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    glm::vec3 velocity = b.Velocity();
    glm::vec3 angular = b.AngularVelocity();
    if (s.inWorld) {
        DetachJoints(*s.body);
        world_->removeRigidBody(s.body.get());
    }
    s.inWorld = false;
    Disturb(b);
    if (!s.registered) return;
    s.partsDirty = false;

    // Gather the parts afresh: every solid collider placed on this body.
    s.parts.clear();
    auto compound = std::make_unique<btCompoundShape>(true, 0);
    const Transform& bt = b.transform();
    bool plain = true;  // one part, its shape's origin on the centre of mass, not turned
    for (Collider* c : b.sceneObject().GetComponentsInChildren<Collider>(false)) {
        Collider::State* cs = c->state_.get();
        if (!cs || cs->placement != Collider::State::Placement::Compound || cs->body != &b) continue;
        glm::vec3 p;
        glm::quat q;
        if (!PoseInAncestor(c->transform(), bt, p, q)) continue;
        cs->lastPosition = p;
        cs->lastRotation = q;
        glm::vec3 origin = p + q * (cs->scale * c->ShapeOrigin()) - b.centerOfMass_;
        compound->addChildShape(MakeTransform(origin, q), cs->shape.get());
        plain = plain && origin == glm::vec3(0.0f) && q == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        s.parts.push_back(c);
    }
    s.ownParts = std::all_of(s.parts.begin(), s.parts.end(),
                             [&b](const Collider* c) { return &c->sceneObject() == &b.sceneObject(); });
    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &emptyShape_);
        s.body = slabs_->Make(info);
        auto motion = std::make_unique<BodyMotion>(*this, b);
        motion->body = s.body.get();
        s.body->setMotionState(motion.get());
        s.motion = std::move(motion);
    }
    btRigidBody& body = *s.body;
    // A lone part at the centre is the body's shape itself: no compound to walk in every
    // collision test.
    s.plainShape = plain && s.parts.size() == 1;
    btCollisionShape* shape = s.parts.empty() ? static_cast<btCollisionShape*>(&emptyShape_)
                              : s.plainShape  ? s.parts.front()->state_->shape.get()
                                              : compound.get();
    body.setCollisionShape(shape);
    s.compound = std::move(compound);

    using Kind = BulletProxy::Kind;
    s.proxy = BulletProxy{b.kinematic_ ? Kind::Moving : Kind::Dynamic, false, b.sceneObject().layer, nullptr, &b, {}, {}, 0};
    if (s.parts.size() == 1) {
        s.proxy.sole = s.parts.front();
        s.proxy.soleKey = s.parts.front()->state_->serial;
    }
    body.setUserPointer(&s.proxy);
    glm::quat q = bt.Rotation();
    glm::vec3 p = bt.Position();
    body.setWorldTransform(MakeTransform(p + q * b.centerOfMass_, q));
    s.lastPosition = p;
    s.lastRotation = q;
    s.syncedStamp = 0;
    // Settings first: Bullet sorts a body by its flags as it is added.
    ApplySettings(b, velocity, angular);
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
    body.setGravity(b.useGravity_ && !b.kinematic_ ? ToBt(gravity) : btVector3(0, 0, 0));
}

// Mass, kind, drag and gravity onto the body in the world, which keeps its place and pairs.
void PhysicsWorld::ApplySettings(RigidBody& b, const glm::vec3& velocity, const glm::vec3& angular) {
    RigidBody::State& s = *b.state_;
    btRigidBody& body = *s.body;
    using Kind = BulletProxy::Kind;
    const Kind kind = b.kinematic_ ? Kind::Moving : Kind::Dynamic;
    const bool kindChanged = s.proxy.kind != kind;
    s.proxy.kind = kind;
    Disturb(b);
    // Flags after the mass: a zero mass marks a Bullet body static, which a kinematic
    // body must not be (it would get no velocity from its moves and never sleep).
    if (b.kinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        body.setCollisionFlags(0);
        float mass = std::max(b.mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!s.parts.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        // A body with no solid parts still turns, like a small ball.
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    body.setDamping(DampingFor(b.drag_), DampingFor(b.angularDrag_));
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Where it stands now, so that no stale pose from its held time turns into a velocity.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setFlags(b.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(b.useGravity_ && !b.kinematic_ ? ToBt(gravity) : btVector3(0, 0, 0));
    if (b.kinematic_) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setLinearVelocity(ToBt(velocity));
        body.setAngularVelocity(ToBt(angular));
    }
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    body.activate(true);
    Watch(b);
    // The pair filter judged its pairs by its old kind: the broadphase looks again at the next
    // step, once for every body switched (a wall freed at once), not a walk of its trees for each.
    if (kindChanged && s.inWorld && body.getBroadphaseHandle()) {
        world_->updateSingleAabb(&body);
        btBroadphaseProxy* handle = body.getBroadphaseHandle();
        auto* broadphase = static_cast<btDbvtBroadphase*>(broadphase_.get());
        broadphase->m_deferedcollide = true;
        broadphase->setAabbForceUpdate(handle, handle->m_aabbMin, handle->m_aabbMax, dispatcher_.get());
        broadphase->m_deferedcollide = false;
        pairsDeferred_ = true;
    }
}

}  // namespace engine
