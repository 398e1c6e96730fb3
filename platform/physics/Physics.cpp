/*
 * Answers ray and sphere queries against the physics world and edits its gravity and layer matrix.
 * A query checks its arguments, calls PrepareForQuery, then hands Bullet a callback that filters
 * twice: whole objects by their proxy, then single colliders by layer mask. Raycast keeps the
 * nearest accepted collider, while both sphere queries go through InSphere, which collects each
 * overlapping collider once. The results are plain pointers that the caller does not own.
 */
#include "Physics.h"

#include <algorithm>
#include <cmath>

#include "Collider.h"
#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"

namespace engine {

RigidBody* RaycastHit::rigidBody() const { return collider ? collider->AttachedRigidBody() : nullptr; }
// Call this on a filled hit only, since it dereferences collider; rigidBody() gives null instead.
SceneObject& RaycastHit::sceneObject() const { return collider->sceneObject(); }

Physics::Physics(World& world) : physics_(world.Part<PhysicsWorld>()) {}

glm::vec3 Physics::Gravity() const { return physics_.gravity; }
void Physics::SetGravity(const glm::vec3& g) { physics_.gravity = g; }

// A pair is stored twice, as bit b of row a and bit a of row b, and both must change together. For
// layers 2 and 5, row 2 changes bit 5 (value 32) and row 5 changes bit 2 (value 4). A layer out of
// range changes nothing.
void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    uint32_t* m = physics_.layerMatrix;
    if (collide) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool Physics::LayersCollide(int a, int b) const { return physics_.LayersCollide(a, b); }

void Physics::ResetLayerMatrix() {
    uint32_t* m = physics_.layerMatrix;
    std::fill(m, m + kLayerCount, kAllLayers);
}

namespace {

bool InMask(uint32_t mask, const Collider& c) {
    int layer = c.sceneObject().layer;
    // The range test comes before the shift, which is undefined for a negative or too large count.
    return layer >= 0 && layer < Physics::kLayerCount && ((mask >> layer) & 1u);
}

struct ClosestHit : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& physics;
    uint32_t mask;
    bool triggers;
    btVector3 normal;
    Collider* collider = nullptr;
    ClosestHit(const PhysicsWorld& p, uint32_t m, bool t) : physics(p), mask(m), triggers(t) {}

    // This replaces Bullet's own group and mask test. Layers wait until addSingleResult, because
    // one compound body can hold colliders from objects on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletProxy* p = physics.ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return p && (triggers || !p->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = physics.ColliderOf(r.m_collisionObject, part);
        // Returning the unchanged fraction leaves the ray its full remaining reach, so a collider
        // outside the mask does not hide one behind it.
        if (!c || !InMask(mask, *c)) return m_closestHitFraction;  // look on past it
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        return r.m_hitFraction;
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& physics;
    const btCollisionObject* probe;
    uint32_t mask;
    bool triggers;
    bool bodiesOnly;
    std::vector<Collider*> found;
    Overlaps(const PhysicsWorld& p, const btCollisionObject* pr, uint32_t m, bool t, bool b)
        : physics(p), probe(pr), mask(m), triggers(t), bodiesOnly(b) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletProxy* p = physics.ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return p && (triggers || !p->trigger) && (!bodiesOnly || p->body);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap between the shapes, so only touching or penetrating points
        // count.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe may come as either side, and the part index has to be taken from the same side
        // as the object.
        bool first = w0->getCollisionObject() != probe;
        const btCollisionObject* o = first ? w0->getCollisionObject() : w1->getCollisionObject();
        Collider* c = physics.ColliderOf(o, first ? index0 : index1);
        // One collider can report several contact points, hence the search before adding.
        if (c && InMask(mask, *c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggers triggers) {
    float len = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is refused too. An infinite one
    // passes and is cut to kMaxRayDistance below.
    if (len < 1e-9f || !(maxDistance > 0.0f) || !std::isfinite(len)) return false;
    maxDistance = std::min(maxDistance, kMaxRayDistance);
    PhysicsWorld& pw = physics_;
    pw.PrepareForQuery();
    glm::vec3 dir = direction / len;
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * maxDistance);
    ClosestHit cb(pw, layerMask, triggers == QueryTriggers::Collide);
    pw.Bullet().rayTest(from, to, cb);
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    // The fraction runs along the clamped, normalised ray: direction (0, 0, 2) with maxDistance 10
    // and a fraction of 0.25 gives a distance of 2.5, not 5. On a miss, hit keeps its old
    // contents.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(ToGlm(cb.normal));
    return true;
}

namespace {

std::vector<Collider*> InSphere(PhysicsWorld& pw, const glm::vec3& center, float radius, uint32_t layerMask,
                                QueryTriggers triggers, bool bodiesOnly) {
    if (!(radius > 0.0f)) return {};
    pw.PrepareForQuery();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps cb(pw, &probe, layerMask, triggers == QueryTriggers::Collide, bodiesOnly);
    pw.Bullet().contactTest(&probe, cb);
    // A member of a local is not moved by a plain return, so without std::move the list would be
    // copied.
    return std::move(cb.found);
}

}  // namespace

// Passes false for bodiesOnly, so static colliders without a body are returned as well.
std::vector<Collider*> Physics::BodiesInSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    return InSphere(physics_, center, radius, layerMask, triggers, false);
}

std::vector<Collider*> Physics::BodyCollidersInSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                     QueryTriggers triggers) {
    return InSphere(physics_, center, radius, layerMask, triggers, true);
}

}  // namespace engine
