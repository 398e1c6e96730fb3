#include "DWGDestroyer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "progress/PlayLevel.h"

namespace game {

void DWGDestroyer::OnStart() {
    switch (PlayLevel(world())) {
        case 9:
            radius = 3.0f;
            force = 50.0f;
            break;
        case 6:
            radius = 4.0f;
            force = 5.0f;
            break;
        default:
            radius = 2.0f;
            force = 50.0f;
            break;
    }
}

void DWGDestroyer::OnTriggerEnter(engine::Collider&) { ExplodeForce(); }

void DWGDestroyer::ExplodeForce() {
    glm::vec3 centre = transform().Position();
    // The overlap list is valid for this call only; a brick destroyed meanwhile is not in it,
    // because destruction waits for the end of the frame. Only bricks with bodies are pushed,
    // so the ground's triangles under the sphere are not tested.
    for (engine::Collider* collider : world().Part<engine::Physics>().BodyCollidersInSphere(centre, radius)) {
        engine::SceneObject& brick = collider->sceneObject();
        if (!brick.HasTag("Destructible")) continue;
        auto* body = brick.GetComponent<engine::RigidBody>();
        if (!body) continue;
        body->SetKinematic(false);
        body->SetMass(1.0f);
        body->AddBlastImpulse(force, centre, radius, 0.0f, engine::ForceMode::Force);
        body->SetDrag(2.0f);
        brick.tag = "Untagged";
    }
}

}  // namespace game
