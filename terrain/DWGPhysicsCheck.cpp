/*
 * Counts how long a brick's body stays asleep and then makes it kinematic; waking up restarts the
 * count.
 */
#include "DWGPhysicsCheck.h"

#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace game {

void DWGPhysicsCheck::PhysicsUpdate() {
    auto* body = GetComponent<engine::RigidBody>();
    if (!body) return;
    if (!body->IsSleeping()) {
        sleeping = false;
        timer = 0.0f;
        return;
    }
    // Already frozen: the timer rests until the body is seen awake.
    if (sleeping) return;
    timer += world().time().DeltaTime();
    if (timer > kRestSeconds) {
        body->SetKinematic(true);
        sleeping = true;
        timer = 0.0f;
    }
}

}  // namespace game
