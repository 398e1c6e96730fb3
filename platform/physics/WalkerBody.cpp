#include "WalkerBody.h"

#include <algorithm>
#include <cmath>

#include "PhysicsState.h"
#include "PhysicsWorld.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// The nearest solid thing the swept capsule meets, ignoring itself, triggers and surfaces
// it is already leaving.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld& physics;
    const btCollisionObject* self;
    int layer;
    btVector3 direction;
    Sweep(const PhysicsWorld& p, const btCollisionObject* s, int l, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), physics(p), self(s), layer(l), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const BulletProxy* p = physics.ProxyOf(o);
        if (o == self || !p || p->trigger || !physics.LayersCollide(layer, p->layer)) return false;
        // Nor the body it rides on, nor that body's parts.
        const BulletProxy* own = physics.ProxyOf(self);
        return !(own && own->body && p->body == own->body);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) >= 0.0f) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

}  // namespace

void WalkerBody::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void WalkerBody::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> WalkerBody::CreateShape() const {
    return std::make_unique<btCapsuleShape>(radius_, std::max(0.0f, height_ - 2.0f * radius_));
}

// Collide and slide: move until something blocks, then carry on along its surface with
// what is left of the motion, a few times at most.
void WalkerBody::Move(const glm::vec3& motion) {
    PhysicsWorld& pw = world().Part<PhysicsWorld>();
    pw.PrepareForQuery();
    Transform& t = transform();
    glm::vec3 start = t.Position();
    glm::vec3 pos = start;
    glm::vec3 offset = Center();
    const State* state = BulletState();
    const btCollisionObject* self = state && state->object ? state->object.get() : nullptr;
    float shrink = std::max(0.0f, radius_ - skinWidth);
    btCapsuleShape probe(shrink, std::max(0.0f, height_ - 2.0f * radius_));
    float groundCos = std::cos(glm::radians(slopeLimit));
    grounded_ = false;
    glm::vec3 remaining = motion;
    for (int i = 0; i < 4; ++i) {
        float len = glm::length(remaining);
        if (len < 1e-6f) break;
        btTransform from(btQuaternion::getIdentity(), ToBt(pos + offset));
        btTransform to(btQuaternion::getIdentity(), ToBt(pos + offset + remaining));
        Sweep sweep(pw, self, sceneObject().layer, from.getOrigin(), to.getOrigin());
        pw.Bullet().convexSweepTest(&probe, from, to, sweep);
        if (!sweep.hasHit()) {
            pos += remaining;
            break;
        }
        // Stop short by the skin so the next sweep does not start touching.
        float travel = std::max(0.0f, sweep.m_closestHitFraction * len - skinWidth);
        pos += remaining / len * travel;
        glm::vec3 n = glm::normalize(ToGlm(sweep.m_hitNormalWorld));
        remaining *= 1.0f - travel / len;
        // Ground ends the way down (a character does not slide off a walkable slope or an
        // edge); the rest slides along what was met.
        if (n.y >= groundCos) {
            grounded_ = true;
            remaining.y = std::max(remaining.y, 0.0f);
        }
        remaining -= n * glm::dot(remaining, n);
    }
    t.SetPosition(pos);
    float dt = world().time().DeltaTime();
    velocity_ = dt > 0.0f ? (pos - start) / dt : glm::vec3(0.0f);
}

}  // namespace engine
