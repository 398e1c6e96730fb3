/*
 * Turns a brick's collider on at start and, when the brick touches the catcher layer, takes it out
 * of the simulation before destroying it.
 */
#include "DWGColliderEnabler.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "progress/PlayLevel.h"

namespace game {

void DWGColliderEnabler::OnStart() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void DWGColliderEnabler::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.sceneObject().layer != kCatcherLayer) return;
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    int level = PlayLevel(world());
    // Levels 6 and 9 destroy without delay; elsewhere the brick stays, frozen and without
    // collision, for a delay of 10.
    world().Destroy(sceneObject(), level == 9 || level == 6 ? 0.0f : 10.0f);
}

}  // namespace game
