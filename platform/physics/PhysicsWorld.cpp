#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kRollInfluence = 0.1f;
// Below these (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepSpeed = 0.5f;
constexpr float kSleepSpin = 0.5f;

// Drag as speed × (1 − drag × dt) per step, in Bullet's per-second damping.
float DampingFor(float drag) {
    float perStep = std::max(0.0f, 1.0f - drag * kStep);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / kStep), 0.0f, 1.0f);
}

btTransform MakeTransform(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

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

// Pairs are made only where something can come of them: never inside one body, never
// across layers the matrix keeps apart, and between two non-dynamic objects only when
// one is a trigger and one of them moves (a kinematic body in a static zone).
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld& physics;
    explicit PairFilter(const PhysicsWorld& p) : physics(p) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = physics.ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = physics.ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        if (a->body && a->body == b->body) return false;
        if (!physics.LayersCollide(a->layer, b->layer)) return false;
        using Kind = BulletProxy::Kind;
        if (a->kind != Kind::Dynamic && b->kind != Kind::Dynamic) {
            return (a->trigger || b->trigger) && (a->kind == Kind::Moving || b->kind == Kind::Moving);
        }
        return true;
    }
};

// The closest hit of a wheel's suspension ray: solid things only, not its own body.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld& physics;
    const btCollisionObject* self;
    int layer;
    WheelRay(const PhysicsWorld& p, const btCollisionObject* s, int l, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), physics(p), self(s), layer(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const BulletProxy* p = physics.ProxyOf(o);
        if (o == self || !p || p->trigger || (p->body && p->body == physics.ProxyOf(self)->body)) return false;
        return physics.LayersCollide(layer, p->layer);
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may still unregister while the process exits.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld() {
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), Physics::kAllLayers);
    CreateBulletWorld();
}

void PhysicsWorld::CreateBulletWorld() {
    world_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static things refresh their bounds when they move; sleeping ones keep theirs.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity));
    appliedGravity_ = gravity;
    used_ = false;
    nextSerial_ = 0;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= Physics::kLayerCount || b < 0 || b >= Physics::kLayerCount) return false;
    return (layerMatrix[a] >> b) & 1u;
}

const BulletProxy* PhysicsWorld::ProxyOf(const btCollisionObject* o) const {
    return o ? static_cast<const BulletProxy*>(o->getUserPointer()) : nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    const BulletProxy* p = ProxyOf(o);
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    if (!p->body || !p->body->state_) return nullptr;
    const auto& parts = p->body->state_->parts;
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[static_cast<size_t>(childIndex)];
    return parts.empty() ? nullptr : parts.front();
}

RigidBody* PhysicsWorld::LiveBodyFor(const SceneObject& object) const {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        for (auto& c : t->sceneObject().Components()) {
            auto* b = dynamic_cast<RigidBody*>(c.get());
            if (b && b->state_ && b->state_->registered) return b;
        }
    }
    return nullptr;
}

uint64_t PhysicsWorld::KeyOf(const Collider& c) {
    return c.state_->serial;
}

// --- registration -------------------------------------------------------------------

void PhysicsWorld::EnsureSystem() {
    if (systemId_ != 0) return;
    if (used_ && colliders_.empty() && bodies_.empty() && wheels_.empty()) CreateBulletWorld();
    used_ = true;
    systemId_ = World::Get().AddSystem(FrameStage::PhysicsStep, [] { PhysicsWorld::Get().Step(); });
}

// The system goes when the last physics component does, so a reset world (which drops
// every system) gets it back with its first new component. Components destroyed without
// their hooks (a world reset, the process ending) leave the world's list alone: it is
// being cleared or torn down.
void PhysicsWorld::ReleaseSystemIfEmpty(bool quiet) {
    if (systemId_ == 0 || !colliders_.empty() || !bodies_.empty() || !wheels_.empty()) return;
    if (!quiet) World::Get().RemoveSystem(systemId_);
    systemId_ = 0;
    touching_.clear();
    gathered_.clear();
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
    }
    MarkDirty(b);
    // Colliders below may now belong to this body.
    for (Collider* c : b.sceneObject().GetComponentsInChildren<Collider>(true)) MarkDirty(*c);
}

void PhysicsWorld::Unregister(RigidBody& b, bool quiet) {
    RigidBody::State& s = *b.state_;
    if (!s.registered) return;
    if (s.inWorld) world_->removeRigidBody(s.body.get());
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
    ReleaseSystemIfEmpty(quiet);
}

void PhysicsWorld::MarkDirty(RigidBody& b) {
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

// --- structure ------------------------------------------------------------------------

void PhysicsWorld::Unplace(Collider& c) {
    Collider::State& s = *c.state_;
    if (s.placement == Collider::State::Placement::Compound) {
        RemoveFromCompound(c);
    } else if (s.placement == Collider::State::Placement::Separate) {
        world_->removeCollisionObject(s.object.get());
        std::erase(separate_, &c);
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
    MarkDirty(*b);
}

void PhysicsWorld::Flush() {
    if (locked_) return;
    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (Collider* c : colliders) {
        c->state_->dirty = false;
        Place(*c);
    }
    auto bodies = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    for (RigidBody* b : bodies) {
        b->state_->dirty = false;
        RebuildBody(*b);
    }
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
                          &c, body};
    o.setUserPointer(&s.proxy);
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
    s.proxy.asleep = s.proxy.asleepBefore = s.proxy.kind == Kind::Static;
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
    if (s.inWorld) world_->removeRigidBody(s.body.get());
    s.inWorld = false;
    Disturb(b);
    if (!s.registered) return;

    // Gather the parts afresh: every solid collider placed on this body.
    s.parts.clear();
    auto compound = std::make_unique<btCompoundShape>(true, 0);
    const Transform& bt = b.transform();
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
        s.parts.push_back(c);
    }
    s.ownParts = std::all_of(s.parts.begin(), s.parts.end(),
                             [&b](const Collider* c) { return &c->sceneObject() == &b.sceneObject(); });
    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &emptyShape_);
        s.body = std::make_unique<btRigidBody>(info);
    }
    btRigidBody& body = *s.body;
    body.setCollisionShape(s.parts.empty() ? static_cast<btCollisionShape*>(&emptyShape_) : compound.get());
    s.compound = std::move(compound);

    using Kind = BulletProxy::Kind;
    s.proxy = BulletProxy{b.kinematic_ ? Kind::Moving : Kind::Dynamic, false, b.sceneObject().layer, nullptr, &b};
    Disturb(b);
    body.setUserPointer(&s.proxy);
    // Flags after the mass: a zero mass marks a Bullet body static, which a kinematic
    // body must not be (it would get no velocity from its moves and never sleep).
    if (b.kinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        body.setCollisionFlags(0);
        float mass = std::max(b.mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!s.parts.empty()) s.compound->calculateLocalInertia(mass, inertia);
        // A body with no solid parts still turns, like a small ball.
        if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    body.setDamping(DampingFor(b.drag_), DampingFor(b.angularDrag_));
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    glm::quat q = bt.Rotation();
    glm::vec3 p = bt.Position();
    body.setWorldTransform(MakeTransform(p + q * b.centerOfMass_, q));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    s.lastPosition = p;
    s.lastRotation = q;
    s.syncedStamp = 0;
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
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
}

// --- contacts ending early --------------------------------------------------------------

void PhysicsWorld::ForgetContacts(Collider& c) {
    uint64_t key = KeyOf(c);
    std::vector<std::pair<PairKey, Contact>> ended;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a == key || it->first.b == key) {
            ended.emplace_back(it->first, it->second.contact);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [k, contact] : ended) {
        if (!k.trigger) continue;
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (!a || !b) continue;
        SendTrigger(2, *a, *b);
        if ((a = contact.a.Get()) && (b = contact.b.Get())) SendTrigger(2, *b, *a);
    }
}

// --- the step -----------------------------------------------------------------------------

void PhysicsWorld::PrepareForQuery() {
    Flush();
    if (boundsStale_) {
        world_->updateAabbs();
        boundsStale_ = false;
    }
}

void PhysicsWorld::Step() {
    Flush();
    // One pass a body: what each does only touches that body.
    for (RigidBody* b : bodies_) {
        SyncBody(*b);
        ApplyQueuedForces(*b);
    }
    for (Collider* c : separate_) SyncSeparate(*c);
    StepWheels();
    if (gravity != appliedGravity_) {
        // Sleeping bodies too, so that they wake to the new gravity.
        world_->setGravity(ToBt(gravity));
        for (RigidBody* b : bodies_) {
            if (b->state_->inWorld && b->useGravity_ && !b->kinematic_) b->state_->body->setGravity(ToBt(gravity));
        }
        appliedGravity_ = gravity;
    }

    locked_ = true;
    world_->stepSimulation(kStep, 0, kStep);
    for (RigidBody* b : bodies_) {
        WriteBack(*b);
        NoteActivity(*b);
    }
    CollectContacts();
    locked_ = false;
    boundsStale_ = true;

    DeliverEvents();
}

void PhysicsWorld::SyncBody(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    btRigidBody& body = *s.body;
    if (s.proxy.layer != b.sceneObject().layer) {
        MarkDirty(b);  // re-filtered at the next flush
        return;
    }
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
        s.compound->updateChildTransform(static_cast<int>(i), MakeTransform(origin, cq), false);
        changed = true;
    }
    if (changed) {
        s.compound->recalculateLocalAabb();
        body.activate(true);
        Disturb(b);
    }
}

void PhysicsWorld::SyncSeparate(Collider& c) {
    Collider::State& s = *c.state_;
    if (s.proxy.layer != c.sceneObject().layer) {
        MarkDirty(c);
        return;
    }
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

void PhysicsWorld::ApplyQueuedForces(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    btRigidBody& body = *s.body;
    // A body that has slept untouched since it was last read still has that velocity.
    bool resting = s.proxy.asleep && s.proxy.asleepBefore;
    if (!resting || !s.velocityHeld) {
        s.velocityBeforeStep = ToGlm(body.getLinearVelocity());
        s.velocityHeld = resting;
    }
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

void PhysicsWorld::WriteBack(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld || b.kinematic_ || !s.body->isActive()) return;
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
}

void PhysicsWorld::NoteActivity(RigidBody& b) {
    RigidBody::State& s = *b.state_;
    if (!s.inWorld) return;
    bool asleep = !s.body->isActive();
    // Woken since the last round: the pairs it kept while asleep have to be looked at.
    if (s.proxy.asleep && !asleep) anyDisturbed_ = true;
    s.proxy.asleepBefore = s.proxy.asleep;
    s.proxy.asleep = asleep;
    if (!asleep || !s.proxy.asleepBefore) s.velocityHeld = false;
}

void PhysicsWorld::Disturb(Collider& c) {
    c.state_->proxy.disturbedAt = contactRound_ + 1;
    anyDisturbed_ = true;
}

void PhysicsWorld::Disturb(RigidBody& b) {
    b.state_->proxy.disturbedAt = contactRound_ + 1;
    anyDisturbed_ = true;
}

// --- wheels ---------------------------------------------------------------------------------

void PhysicsWorld::StepWheels() {
    struct Work {
        WheelCollider* wheel;
        btRigidBody* body;
        btVector3 up;
        btVector3 forward;
        const btCollisionObject* ground;
        btVector3 tyre{0, 0, 0};  // impulse, applied once every wheel has worked its out
        btVector3 tyreRel{0, 0, 0};
    };
    std::vector<Work> work;
    work.reserve(wheels_.size());

    for (WheelCollider* w : wheels_) {
        w->grounded_ = false;
        if (!w->IsActiveAndEnabled()) continue;
        RigidBody* rb = LiveBodyFor(w->sceneObject());
        if (!rb || !rb->state_->inWorld) continue;
        btRigidBody* body = rb->state_->body.get();
        const Transform& t = w->transform();
        glm::quat bodyRot = rb->transform().Rotation();
        glm::vec3 up = bodyRot * glm::vec3(0, 1, 0);
        glm::quat steer = glm::angleAxis(glm::radians(w->steerAngle), glm::vec3(0, 1, 0));
        glm::vec3 forward = t.Rotation() * steer * glm::vec3(0, 0, 1);
        glm::vec3 mount = t.Position();
        float reach = w->suspensionDistance + w->radius;
        btVector3 from = ToBt(mount);
        btVector3 to = ToBt(mount - up * reach);
        WheelRay ray(*this, body, rb->sceneObject().layer, from, to);
        world_->rayTest(from, to, ray);
        if (ray.hasHit()) {
            float distance = ray.m_closestHitFraction * reach;
            w->compression_ = std::clamp(reach - distance, 0.0f, w->suspensionDistance);
            w->grounded_ = true;
            w->hit_.point = ToGlm(ray.m_hitPointWorld);
            w->hit_.normal = ToGlm(ray.m_hitNormalWorld.normalized());
            w->hit_.collider = ColliderOf(ray.m_collisionObject, -1);
        } else {
            w->compression_ = 0.0f;
            w->hit_ = WheelHit{};
        }
        work.push_back({w, body, ToBt(up), ToBt(forward), ray.m_collisionObject});
    }

    // Springs first, for every wheel, so that the tyres then work on the chassis as the
    // springs leave it.
    for (Work& k : work) {
        WheelCollider& w = *k.wheel;
        btRigidBody& body = *k.body;
        if (w.motorTorque != 0.0f && !body.isActive()) body.activate(true);
        w.hit_.force = 0.0f;
        if (!w.grounded_ || !body.isActive()) continue;
        btVector3 n = ToBt(w.hit_.normal);
        btVector3 point = ToBt(w.hit_.point);
        btVector3 rel = point - body.getCenterOfMassPosition();
        btVector3 v = body.getVelocityInLocalPoint(rel);
        const btRigidBody* groundBody = btRigidBody::upcast(k.ground);
        bool groundMoves = groundBody && !groundBody->isStaticOrKinematicObject();
        if (groundMoves) v -= groundBody->getVelocityInLocalPoint(point - groundBody->getCenterOfMassPosition());
        // A spring on the compression and a damper on the speed the chassis closes on the
        // ground; never pulling down.
        float load = std::max(0.0f, w.spring * w.compression_ - w.damper * v.dot(n));
        body.applyImpulse(n * (load * kStep), rel);
        if (groundMoves) {
            auto* other = const_cast<btRigidBody*>(groundBody);
            other->activate(true);
            other->applyImpulse(n * (-load * kStep), point - other->getCenterOfMassPosition());
        }
        w.hit_.force = load;
    }

    for (Work& k : work) {
        WheelCollider& w = *k.wheel;
        btRigidBody& body = *k.body;
        float inertia = std::max(0.5f * w.mass * w.radius * w.radius, 1e-3f);
        float omega = w.rpm_ * (2.0f * glm::pi<float>() / 60.0f);
        if (!w.grounded_ || !body.isActive()) {
            // Spinning freely: motor against brake and a little bearing drag.
            if (!w.grounded_) {
                omega += w.motorTorque / inertia * kStep;
                float brake = w.brakeTorque / inertia * kStep;
                omega = std::abs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
                omega *= 0.99f;
            }
            w.rpm_ = omega * 60.0f / (2.0f * glm::pi<float>());
            w.spinAngle_ = WrapAngle360(w.spinAngle_ + glm::degrees(omega * kStep));
            w.hit_.force = 0.0f;
            continue;
        }
        btVector3 n = ToBt(w.hit_.normal);
        btVector3 point = ToBt(w.hit_.point);
        btVector3 rel = point - body.getCenterOfMassPosition();

        // Tyre directions on the ground plane.
        btVector3 f = k.forward - n * k.forward.dot(n);
        if (f.length2() < 1e-8f) f = n.cross(btVector3(1, 0, 0));
        f.normalize();
        btVector3 side = n.cross(f);
        btVector3 v = body.getVelocityInLocalPoint(rel);
        const btRigidBody* groundBody = btRigidBody::upcast(k.ground);
        if (groundBody && !groundBody->isStaticOrKinematicObject()) {
            v -= groundBody->getVelocityInLocalPoint(point - groundBody->getCenterOfMassPosition());
        }
        float load = w.hit_.force;

        // Aim the tyres at the velocity the step will end with: gravity is added during it,
        // and a braked machine on a slope would otherwise creep by that much every step.
        if (!(body.getFlags() & BT_DISABLE_WORLD_GRAVITY)) v += body.getGravity() * kStep;
        float vf = v.dot(f);
        float vs = v.dot(side);

        // Tyre forces act as if from close to the height of the centre of mass: at the
        // contact patch itself they would roll the chassis over at every correction.
        btVector3 tyreRel = rel - k.up * (rel.dot(k.up) * (1.0f - kRollInfluence));
        btVector3 tyrePoint = body.getCenterOfMassPosition() + tyreRel;
        float massF = 1.0f / body.computeImpulseDenominator(tyrePoint, f);
        float massS = 1.0f / body.computeImpulseDenominator(tyrePoint, side);
        // Every wheel on the body works from the same velocities and takes its share, so
        // that no wheel's place in the list pulls the machine to one side.
        int sharing = 0;
        for (const Work& o : work) sharing += o.body == k.body && o.wheel->grounded_;
        float share = 1.0f / static_cast<float>(std::max(1, sharing));
        float lateral = -vs * massS * share;
        float drive = w.motorTorque / w.radius * kStep;
        float stop = -vf * massF * share;
        float brakeLimit = (w.brakeTorque / w.radius + load * 0.01f) * kStep;  // with a little rolling resistance
        float braking = std::clamp(stop, -brakeLimit, brakeLimit);
        float along = drive + braking;

        // Grip: the tyre forces stay inside the friction ellipse of the load on it.
        float limitF = std::max(w.forwardGrip * load * kStep, 1e-6f);
        float limitS = std::max(w.sidewaysGrip * load * kStep, 1e-6f);
        float use = std::sqrt((along / limitF) * (along / limitF) + (lateral / limitS) * (lateral / limitS));
        bool slipping = use > 1.0f;
        if (slipping) {
            along /= use;
            lateral /= use;
        }
        k.tyre = f * along + side * lateral;
        k.tyreRel = tyreRel;
        if (groundBody && !groundBody->isStaticOrKinematicObject()) {
            auto* other = const_cast<btRigidBody*>(groundBody);
            other->applyImpulse(-k.tyre, point - other->getCenterOfMassPosition());
        }

        // Rolling with the ground; a driven wheel that cannot grip spins up beyond it.
        omega = vf / w.radius;
        if (slipping && std::abs(drive) > std::abs(along)) {
            omega += (drive - along) * w.radius / inertia;
        } else if (w.brakeTorque > 0.0f && std::abs(stop) <= brakeLimit && std::abs(vf) < 0.05f) {
            omega = 0.0f;
        }
        w.rpm_ = omega * 60.0f / (2.0f * glm::pi<float>());
        w.spinAngle_ = WrapAngle360(w.spinAngle_ + glm::degrees(omega * kStep));
        w.hit_.forwardDir = ToGlm(f);
        w.hit_.sidewaysDir = ToGlm(side);
    }
    for (Work& k : work) {
        if (!k.tyre.isZero()) k.body->applyImpulse(k.tyre, k.tyreRel);
    }
}

// --- events -----------------------------------------------------------------------------------

void PhysicsWorld::CollectContacts() {
    ++contactRound_;
    const uint64_t round = contactRound_;
    events_.clear();
    gatheredNow_.clear();
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const BulletProxy* pa = ProxyOf(m->getBody0());
        const BulletProxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        bool trigger = pa->trigger || pb->trigger;
        using Kind = BulletProxy::Kind;
        // Solid contacts only count when something dynamic takes part.
        if (!trigger && pa->kind != Kind::Dynamic && pb->kind != Kind::Dynamic) continue;
        // Two sides asleep through the whole step: Bullet did not touch this manifold, so its
        // pairs are the ones kept from before. Triggers are read every step for their stays.
        auto resting = [round](const BulletProxy* p) { return p->asleep && p->asleepBefore && p->disturbedAt < round; };
        if (!trigger && resting(pa) && resting(pb)) continue;
        // With one collider on each side every point names the same pair.
        auto parts = [](const BulletProxy* p) { return p->collider ? 1 : p->body->state_->parts.size(); };
        bool single = parts(pa) <= 1 && parts(pb) <= 1;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (trigger && pt.getDistance() > 0.0f) continue;
            if (single && j > 0 && !trigger) break;
            Collider* ca = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* cb = ColliderOf(m->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            uint64_t ka = KeyOf(*ca);
            uint64_t kb = KeyOf(*cb);
            bool swap = kb < ka;
            PairKey key{swap ? kb : ka, swap ? ka : kb, trigger};
            Contact c{swap ? cb : ca, swap ? ca : cb, pt.getPositionWorldOnB(),
                      swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB};
            auto [it, added] = touching_.try_emplace(key, Touch{c, round});
            if (!added) {
                if (it->second.seen == round) continue;  // the first point of a pair speaks for it
                it->second = Touch{c, round};
            }
            gatheredNow_.push_back(key);
            if (key.trigger) {
                events_.push_back({added ? 0 : 1, key, c});
            } else if (added) {
                events_.push_back({3, key, c});
            }
        }
    }
    // Pairs not gathered this round end, unless both sides have slept through it untouched.
    // Only pairs gathered last round can have gone, unless something woke or was disturbed.
    auto end = [this, round](auto it) {
        if (it->second.seen == round || StillResting(it->first, it->second)) return false;
        if (it->first.trigger) events_.push_back({2, it->first, it->second.contact});
        return true;
    };
    if (anyDisturbed_) {
        for (auto it = touching_.begin(); it != touching_.end();) it = end(it) ? touching_.erase(it) : std::next(it);
    } else {
        for (const PairKey& key : gathered_) {
            auto it = touching_.find(key);
            if (it != touching_.end() && end(it)) touching_.erase(it);
        }
    }
    anyDisturbed_ = false;
    std::swap(gathered_, gatheredNow_);
    // Enters first, then stays, then exits; within each, in the order of the colliders'
    // registration, so that runs repeat exactly.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        auto rank = [](int k) { return k == 3 ? 0 : k; };
        if (rank(x.kind) != rank(y.kind)) return rank(x.kind) < rank(y.kind);
        return x.key < y.key;
    });
}

// A solid pair kept from an earlier round still holds when both colliders are in the world
// on sides that have slept since before that round ended and nothing moved or re-placed them.
bool PhysicsWorld::StillResting(const PairKey& key, const Touch& touch) const {
    if (key.trigger) return false;
    auto side = [&touch](const Ref<Collider>& ref) {
        const Collider* c = ref.Get();
        if (!c || !c->state_) return false;
        const Collider::State& s = *c->state_;
        const BulletProxy* p = nullptr;
        if (s.placement == Collider::State::Placement::Separate) {
            p = &s.proxy;
        } else if (s.placement == Collider::State::Placement::Compound && s.body && s.body->state_->inWorld) {
            p = &s.body->state_->proxy;
        }
        return p && p->asleep && p->asleepBefore && p->disturbedAt <= touch.seen;
    };
    return side(touch.contact.a) && side(touch.contact.b);
}

void PhysicsWorld::DeliverEvents() {
    auto events = std::move(events_);
    events_.clear();
    for (Event& e : events) {
        // A callback may have switched off or destroyed one side since.
        if (e.kind != 2 && !touching_.count(e.key)) continue;
        Collider* a = e.contact.a.Get();
        Collider* b = e.contact.b.Get();
        if (!a || !b) continue;
        if (e.kind == 3) {
            SendCollision(*a, *b, e.contact, true);
            if ((a = e.contact.a.Get()) && (b = e.contact.b.Get())) SendCollision(*b, *a, e.contact, false);
        } else {
            SendTrigger(e.kind, *a, *b);
            if ((a = e.contact.a.Get()) && (b = e.contact.b.Get())) SendTrigger(e.kind, *b, *a);
        }
    }
}

namespace {

// Every component that hears about a collider's contacts: those on its own object and,
// when it is a part of a body further up, those on the body's object.
std::vector<Ref<Component>> Listeners(Collider& c) {
    std::vector<Ref<Component>> out;
    SceneObject& own = c.sceneObject();
    for (auto& comp : own.Components()) out.emplace_back(comp.get());
    if (RigidBody* body = c.AttachedRigidBody(); body && &body->sceneObject() != &own) {
        for (auto& comp : body->sceneObject().Components()) out.emplace_back(comp.get());
    }
    return out;
}

}  // namespace

void PhysicsWorld::SendTrigger(int kind, Collider& self, Collider& other) {
    Ref<Collider> otherRef(&other);
    for (Ref<Component>& ref : Listeners(self)) {
        Component* comp = ref.Get();
        Collider* o = otherRef.Get();
        if (!o) return;
        if (!comp || !comp->IsActiveAndEnabled()) continue;
        if (kind == 0) comp->OnTriggerEnter(*o);
        else if (kind == 1) comp->OnTriggerStay(*o);
        else comp->OnTriggerExit(*o);
    }
}

void PhysicsWorld::SendCollision(Collider& self, Collider& other, const Contact& contact, bool selfIsA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidBody = other.AttachedRigidBody();
    collision.point = ToGlm(contact.point);
    collision.normal = ToGlm(selfIsA ? contact.normalOnB : -contact.normalOnB);
    auto velocityOf = [](RigidBody* body) {
        return body && body->state_ ? body->state_->velocityBeforeStep : glm::vec3(0.0f);
    };
    collision.relativeVelocity = velocityOf(collision.rigidBody) - velocityOf(self.AttachedRigidBody());
    Ref<Collider> otherRef(&other);
    for (Ref<Component>& ref : Listeners(self)) {
        Component* comp = ref.Get();
        if (!otherRef) return;
        if (comp && comp->IsActiveAndEnabled()) comp->OnCollisionEnter(collision);
    }
}

void PhysicsWorld::WakeBodiesOn(Collider& ground, const glm::vec3& min, const glm::vec3& max) {
    PrepareForQuery();
    const Collider::State* gs = ground.state_.get();
    btBroadphaseProxy* groundProxy =
        gs && gs->placement == Collider::State::Placement::Separate ? gs->object->getBroadphaseHandle() : nullptr;
    struct Waker : btBroadphaseAabbCallback {
        btOverlappingPairCache* pairs;
        btDispatcher* dispatcher;
        btBroadphaseProxy* ground;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            btRigidBody* b = btRigidBody::upcast(o);
            if (!b || b->isStaticOrKinematicObject()) return true;
            b->activate(true);
            // Its cached contacts still hold it where the ground was: let them be found afresh.
            if (!ground) return true;
            if (btBroadphasePair* pair = pairs->findPair(const_cast<btBroadphaseProxy*>(proxy), ground)) {
                pairs->cleanOverlappingPair(*pair, dispatcher);
            }
            return true;
        }
    } waker;
    waker.pairs = world_->getPairCache();
    waker.dispatcher = dispatcher_.get();
    waker.ground = groundProxy;
    broadphase_->aabbTest(ToBt(min), ToBt(max), waker);
}

}  // namespace engine
