/*
 * Turns brick collisions into dust and thuds under one shared budget. DebrisImpact passes the
 * point and relative speed of a hit to the world's DebrisEffects, which it finds through instance
 * once OnStart has set it. Impact then filters by speed, by a one-second window and by the gap
 * between thuds.
 */
#include "DebrisEffects.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace game {

void DebrisEffects::OnStart() { instance.Set(world(), this); }

void DebrisEffects::Impact(const glm::vec3& point, float speed) {
    if (speed < minimumSpeed) return;
    double now = world().time().RealTime();
    if (now - windowStart_ >= 1.0) {
        windowStart_ = now;
        inWindow_ = 0;
    }
    // The budget covers thuds too: with 25 allowed, the 26th hit in a window gives neither dust
    // nor sound.
    if (inWindow_ >= puffsPerSecond) return;
    ++inWindow_;
    if (engine::ParticleEmitter* d = dust.Get()) {
        d->transform().SetPosition(point + glm::vec3(0.0f, 0.1f, 0.0f));
        // 3 m/s emits 6 particles; from 5 m/s on it stays at 10.
        d->Emit(std::clamp(static_cast<int>(speed * 2.0f), 3, 10));
        ++puffs_;
    }
    engine::SoundSource* s = sound.Get();
    if (s && thud && now - lastThud_ >= thudGap) {
        lastThud_ = now;
        s->PlayOnce(thud, std::clamp(speed / 8.0f, 0.25f, 1.0f));
        ++thuds_;
    }
}

void DebrisImpact::OnCollisionEnter(const engine::Collision& collision) {
    // A brick still held in the wall is not falling.
    auto* body = sceneObject().GetComponent<engine::RigidBody>();
    if (!body || body->IsKinematic()) return;
    DebrisEffects* effects = DebrisEffects::instance.In(world());
    if (effects) effects->Impact(collision.point, glm::length(collision.relativeVelocity));
}

}  // namespace game
