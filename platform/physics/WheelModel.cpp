#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "PhysicsState.h"
#include "WheelCollider.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

constexpr float kStep = kPhysicsStep;
constexpr float kRollInfluence = 0.1f;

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

// One wheel's share of a step, and the slices the step is cut into for its body.
struct WheelWork {
    WheelCollider* wheel;
    btRigidBody* body;
    btVector3 up;
    btVector3 forward;
    const btCollisionObject* ground;
    btVector3 tyre{0, 0, 0};  // impulse, applied once every wheel has worked its out
    btVector3 tyreRel{0, 0, 0};
    int slices = 1;
};

struct WheelStep {
    // The contact's speed against the ground under it (a moving body there counts).
    static btVector3 GroundRelativeVelocity(const WheelWork& k);
    static void Spring(WheelWork& k, float dt);
    // dt is the slice; stepLeft the time from the slice's start to the step's end.
    static void Tyre(WheelWork& k, const std::vector<WheelWork>& work, float dt, float stepLeft);
};

void PhysicsWorld::StepWheels() {
    using Work = WheelWork;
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

    // A body's wheels share its slicing: the most slices any of them asks for at its speed.
    // Between its slices a body takes gravity's share, so the dampers see the speed the
    // chassis has at that moment of the step; the shares are taken back at the end, for the
    // step itself adds gravity once.
    std::vector<std::pair<btRigidBody*, int>> bodies;
    int mostSlices = 1;
    for (Work& k : work) {
        float bodySpeed = k.body->getLinearVelocity().length();
        for (const Work& o : work) {
            if (o.body == k.body) k.slices = std::max(k.slices, o.wheel->SubstepsAt(bodySpeed));
        }
        mostSlices = std::max(mostSlices, k.slices);
        bool known = false;
        for (const auto& b : bodies) known = known || b.first == k.body;
        if (!known && k.slices > 1) bodies.emplace_back(k.body, k.slices);
    }
    auto fall = [](btRigidBody& body, float seconds) {
        if (!(body.getFlags() & BT_DISABLE_WORLD_GRAVITY) && body.isActive()) {
            body.setLinearVelocity(body.getLinearVelocity() + body.getGravity() * seconds);
        }
    };
    for (int slice = 0; slice < mostSlices; ++slice) {
        // Springs first, for every wheel, so that the tyres then work on the chassis as the
        // springs leave it.
        for (Work& k : work) {
            if (slice < k.slices) WheelStep::Spring(k, kStep / static_cast<float>(k.slices));
        }
        for (Work& k : work) {
            if (slice >= k.slices) continue;
            float dt = kStep / static_cast<float>(k.slices);
            WheelStep::Tyre(k, work, dt, dt * static_cast<float>(k.slices - slice));
        }
        for (Work& k : work) {
            if (slice >= k.slices) continue;
            if (!k.tyre.isZero()) k.body->applyImpulse(k.tyre, k.tyreRel);
            k.tyre.setZero();
        }
        for (const auto& [body, slices] : bodies) {
            if (slice + 1 < slices) fall(*body, kStep / static_cast<float>(slices));
        }
        // Between slices the spring follows the chassis; the next step's ray measures it again.
        for (Work& k : work) {
            if (slice + 1 >= k.slices || !k.wheel->grounded_) continue;
            WheelCollider& w = *k.wheel;
            float closing = WheelStep::GroundRelativeVelocity(k).dot(ToBt(w.hit_.normal));
            w.compression_ = std::clamp(w.compression_ - closing * kStep / static_cast<float>(k.slices), 0.0f,
                                        w.suspensionDistance);
        }
    }
    for (const auto& [body, slices] : bodies) {
        fall(*body, -kStep * static_cast<float>(slices - 1) / static_cast<float>(slices));
    }
}

btVector3 WheelStep::GroundRelativeVelocity(const WheelWork& k) {
    const WheelCollider& w = *k.wheel;
    btVector3 point = ToBt(w.hit_.point);
    btVector3 v = k.body->getVelocityInLocalPoint(point - k.body->getCenterOfMassPosition());
    const btRigidBody* groundBody = btRigidBody::upcast(k.ground);
    if (groundBody && !groundBody->isStaticOrKinematicObject()) {
        v -= groundBody->getVelocityInLocalPoint(point - groundBody->getCenterOfMassPosition());
    }
    return v;
}

void WheelStep::Spring(WheelWork& k, float dt) {
    WheelCollider& w = *k.wheel;
    btRigidBody& body = *k.body;
    if (w.motorTorque != 0.0f && !body.isActive()) body.activate(true);
    w.hit_.force = 0.0f;
    if (!w.grounded_ || !body.isActive()) return;
    btVector3 n = ToBt(w.hit_.normal);
    btVector3 point = ToBt(w.hit_.point);
    btVector3 rel = point - body.getCenterOfMassPosition();
    btVector3 v = GroundRelativeVelocity(k);
    // A spring on the compression and a damper on the speed the chassis closes on the
    // ground; never pulling down.
    float load = std::max(0.0f, w.spring * w.compression_ - w.damper * v.dot(n));
    body.applyImpulse(n * (load * dt), rel);
    const btRigidBody* groundBody = btRigidBody::upcast(k.ground);
    if (groundBody && !groundBody->isStaticOrKinematicObject()) {
        auto* other = const_cast<btRigidBody*>(groundBody);
        other->activate(true);
        other->applyImpulse(n * (-load * dt), point - other->getCenterOfMassPosition());
    }
    w.hit_.force = load;
}

void WheelStep::Tyre(WheelWork& k, const std::vector<WheelWork>& work, float dt, float stepLeft) {
    WheelCollider& w = *k.wheel;
    btRigidBody& body = *k.body;
    float inertia = std::max(0.5f * w.mass * w.radius * w.radius, 1e-3f);
    float omega = w.rpm_ * (2.0f * glm::pi<float>() / 60.0f);
    if (!w.grounded_ || !body.isActive()) {
        // Spinning freely: motor against brake and a little bearing drag.
        if (!w.grounded_) {
            omega += w.motorTorque / inertia * dt;
            float brake = w.brakeTorque / inertia * dt;
            omega = std::abs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
            omega *= k.slices == 1 ? 0.99f : std::pow(0.99f, 1.0f / static_cast<float>(k.slices));
        }
        w.rpm_ = omega * 60.0f / (2.0f * glm::pi<float>());
        w.spinAngle_ = WrapAngle360(w.spinAngle_ + glm::degrees(omega * dt));
        w.hit_.force = 0.0f;
        return;
    }
    btVector3 n = ToBt(w.hit_.normal);
    btVector3 point = ToBt(w.hit_.point);
    btVector3 rel = point - body.getCenterOfMassPosition();

    // Tyre directions on the ground plane.
    btVector3 f = k.forward - n * k.forward.dot(n);
    if (f.length2() < 1e-8f) f = n.cross(btVector3(1, 0, 0));
    f.normalize();
    btVector3 side = n.cross(f);
    const btRigidBody* groundBody = btRigidBody::upcast(k.ground);
    btVector3 v = GroundRelativeVelocity(k);
    float load = w.hit_.force;

    // Aim the tyres at the velocity the step will end with: gravity is added during it,
    // and a braked machine on a slope would otherwise creep by that much every step.
    if (!(body.getFlags() & BT_DISABLE_WORLD_GRAVITY)) v += body.getGravity() * stepLeft;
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
    for (const WheelWork& o : work) sharing += o.body == k.body && o.wheel->grounded_;
    float share = 1.0f / static_cast<float>(std::max(1, sharing));
    float lateral = -vs * massS * share;
    float drive = w.motorTorque / w.radius * dt;
    float stop = -vf * massF * share;
    float brakeLimit = (w.brakeTorque / w.radius + load * 0.01f) * dt;  // with a little rolling resistance
    float braking = std::clamp(stop, -brakeLimit, brakeLimit);
    float along = drive + braking;

    // Grip: the tyre forces stay inside the friction ellipse of the load on it.
    float limitF = std::max(w.forwardGrip * load * dt, 1e-6f);
    float limitS = std::max(w.sidewaysGrip * load * dt, 1e-6f);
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
    w.spinAngle_ = WrapAngle360(w.spinAngle_ + glm::degrees(omega * dt));
    w.hit_.forwardDir = ToGlm(f);
    w.hit_.sidewaysDir = ToGlm(side);
}

}  // namespace engine
