#include "PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "PhysicsState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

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

// Grows a pool to n and writes it once, so that its pages are the process's before a step needs them.
template <class Pool>
void TakeRoom(Pool& pool, int n) {
    if (pool.capacity() >= n) return;
    pool.resizeNoInitialize(n);
    std::memset(static_cast<void*>(&pool[0]), 0, sizeof(pool[0]) * static_cast<size_t>(n));
    pool.resizeNoInitialize(0);
}

}  // namespace

size_t RoomySolver::ReserveFor(size_t bodyCount) {
    const size_t have = static_cast<size_t>(ReservedContacts());
    const size_t wanted = bodyCount * kPointsPerBody;
    if (have >= wanted) return have;
    const int contacts = static_cast<int>(std::max(wanted, have * 2));
    const int bodies = static_cast<int>(static_cast<size_t>(contacts) / kPointsPerBody) + 1;
    // Between steps every pool is empty; only its capacity is kept.
    TakeRoom(m_tmpSolverContactConstraintPool, contacts);
    TakeRoom(m_tmpSolverContactFrictionConstraintPool, contacts);
    TakeRoom(m_orderTmpConstraintPool, contacts);
    TakeRoom(m_orderFrictionConstraintPool, contacts);
    TakeRoom(m_tmpSolverBodyPool, bodies);
    return static_cast<size_t>(contacts);
}

PhysicsWorld::PhysicsWorld(World& owner) : owner_(owner), slabs_(std::make_unique<BodySlabs>()) {
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), Physics::kAllLayers);
    CreateBulletWorld();
}

// Dropped after the world's objects: every component has let go of its Bullet side by now.
PhysicsWorld::~PhysicsWorld() = default;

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
    solver_ = std::make_unique<RoomySolver>();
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
    watched_.clear();
    forced_.clear();
    quietStamp_ = 0;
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

void PhysicsWorld::PrepareForQuery() {
    Flush();
    if (boundsStale_) {
        world_->updateAabbs();
        boundsStale_ = false;
    }
}

void PhysicsWorld::Step() {
    Flush();
    if (!joints_.empty()) SyncJoints();
    // Nothing moved anywhere since the last step (and the last step moved nothing): no pose to read.
    if (flushed_ || quietStamp_ == 0 || Transform::LatestStamp() != quietStamp_) {
        for (RigidBody* b : bodies_) SyncBody(*b);
        for (Collider* c : separate_) SyncSeparate(*c);
    }
    flushed_ = false;
    for (RigidBody* b : forced_) Watch(*b);
    for (size_t i = 0; i < watched_.size(); ++i) ReadVelocity(*watched_[i]);
    auto forced = std::move(forced_);
    forced_.clear();
    for (RigidBody* b : forced) ApplyQueuedForces(*b);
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
    // Bodies that switched kind since the last step have their pairs found in one walk of the
    // broadphase's trees, all of them together.
    auto* broadphase = static_cast<btDbvtBroadphase*>(broadphase_.get());
    broadphase->m_deferedcollide = pairsDeferred_;
    world_->stepSimulation(kPhysicsStep, 0, kPhysicsStep);
    broadphase->m_deferedcollide = false;
    pairsDeferred_ = false;
    bool wrote = false;
    size_t kept = 0;
    for (size_t i = 0; i < watched_.size(); ++i) {
        RigidBody* b = watched_[i];
        wrote = WriteBack(*b) || wrote;
        NoteActivity(*b);
        if (Settled(*b)) {
            b->state_->watched = false;
        } else {
            watched_[kept++] = b;
        }
    }
    watched_.resize(kept);
    quietStamp_ = wrote ? 0 : Transform::LatestStamp();
    CollectContacts();
    locked_ = false;
    boundsStale_ = true;

    DeliverEvents();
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
