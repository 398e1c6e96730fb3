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

}  // namespace engine
