/*
 * Tracks whether the bucket is in terrain and runs its sand heap. Each update casts a ray upwards
 * and writes the result to the shared BucketState; with the shovel up in terrain the heap appears,
 * and with the shovel down a visible heap pours until StopParticles hides it.
 */
#include "ExcavatorDiging.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace game {

void ExcavatorDiging::OnStart() {
    insance.Set(world(), this);
    engine::Transform& t = transform();
    auto child = [&t](int i) -> engine::SceneObject* {
        engine::Transform* c = t.GetChild(i);
        return c ? &c->sceneObject() : nullptr;
    };
    // Children are found by position, so their order under this object must stay particles,
    // collider group, sand.
    particles = child(0);
    toolColliders = child(1);
    sand = child(2);
}

void ExcavatorDiging::Update() {
    glm::vec3 from = transform().Position();
    bool found = world().Part<engine::Physics>().Raycast(from, glm::vec3(0, 1, 0), hit);
    BucketState& state = world().Part<BucketState>();
    if (found && hit.collider && hit.sceneObject().HasTag("terrain")) {
        state.hitPoint = hit.point;
        state.isdigg = true;
        state.isGrounded = true;
        if (state.isShovelUp) engine::SetActive(sand, true);
    } else {
        state.isdigg = false;
        state.isGrounded = false;
    }
    engine::SceneObject* heap = sand.Get();
    if (!state.isShovelUp && heap && heap->ActiveSelf()) {
        engine::SetActive(particles, true);
        // DumperTruckTasks reads this flag to count a load.
        sandfill = true;
        Invoke([this] { StopParticles(); }, kPourSeconds);
    }
}

void ExcavatorDiging::StopParticles() {
    // Hiding the heap also ends the pouring branch in Update, which needs it active.
    engine::SetActive(sand, false);
    engine::SetActive(particles, false);
    sandfill = false;
}

void ExcavatorDiging::SetToolCollidersTrigger(bool trigger) {
    engine::SceneObject* group = toolColliders.Get();
    if (!group) return;
    for (engine::Transform* c : group->transform().Children()) {
        // As triggers the boxes pass through the terrain instead of pushing against it; children
        // without a box are skipped.
        if (auto* box = c->sceneObject().GetComponent<engine::BoxCollider>()) box->SetTrigger(trigger);
    }
}

void ExcavatorDiging::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().HasTag("terrain")) SetToolCollidersTrigger(true);
}

void ExcavatorDiging::OnTriggerExit(engine::Collider& other) {
    if (other.sceneObject().HasTag("terrain")) SetToolCollidersTrigger(false);
}

}  // namespace game
