/*
 * Walks an object from the input axes in two moves per frame: first along the ground axes of
 * itself or heading, then up or down to the height found by a ray cast ahead. Both go through
 * Move, so a WalkerBody handles them when there is one.
 */
#include "PlayerControl.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace game {

void PlayerControl::OnStart() {
    // Keeps the configured speed as the walking pace, because Step overwrites speed each frame: 10
    // becomes 15 on the shift frame and 10 again on the next.
    walk = speed;
    characterController = GetComponent<engine::WalkerBody>();
}

void PlayerControl::Update() {
    const auto& input = world().Part<engine::Input>();
    Step(input.Axis("Vertical"), input.Axis("Horizontal"), input.KeyPressed("left shift"), world().time().DeltaTime());
}

// Without a character controller of its own the walker moves its object straight.
void PlayerControl::Move(const glm::vec3& by) {
    if (engine::WalkerBody* body = characterController.Get()) {
        body->Move(by);
    } else {
        transform().SetPosition(transform().Position() + by);
    }
}

void PlayerControl::Step(float vertical, float horizontal, bool shiftDown, float dt) {
    speed = shiftDown ? speed * run : walk;
    const engine::Transform& axes = heading ? heading->transform() : transform();
    dir = axes.Forward() * vertical + axes.Right() * horizontal;
    Move(dir * speed * dt);
    rayOrigin = transform().Position() + axes.Forward() * 2.0f;
    engine::RaycastHit hit;
    bool ground = world().Part<engine::Physics>().Raycast(rayOrigin, {0.0f, -1.0f, 0.0f}, hit, engine::Physics::kMaxRayDistance,
                                           engine::Physics::kAllLayers, engine::QueryTriggers::Ignore);
    // With no hit the ground counts as height 0. A walker at height 2 over ground at 1.5 gets a
    // move of -0.5.
    dirY = {0.0f, (ground ? hit.point.y : 0.0f) - transform().Position().y, 0.0f};
    Move(dirY);
}

}  // namespace game
