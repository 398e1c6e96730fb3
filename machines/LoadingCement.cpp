/*
 * Counts cement boxes delivered to a trigger zone in two stages. Entering notes the box in
 * CementBox and raises changePostion; a fork leaving while that flag is up counts the box, shows a
 * load on the truck and destroys the delivered box. OnStart resets the count and sets the door,
 * truck and loads for the level in play.
 */
#include "LoadingCement.h"

#include "LevelFlow.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PlayLevel.h"

namespace game {

namespace {

// A box is a body of several parts: the tag sits on the body's object.
bool IsCement(engine::Collider& collider) {
    if (collider.sceneObject().HasTag("cement")) return true;
    engine::RigidBody* body = collider.AttachedRigidBody();
    return body && body->sceneObject().HasTag("cement");
}

}  // namespace

void LoadingCement::OnStart() {
    instance.Set(world(), this);
    counter = 0;
    changePostion = false;
    // Looked up before the switch, because case 4 and animatorOff both read it; with no BackDoor
    // it stays null and the door steps are skipped.
    MyAnimator = BackDoor ? BackDoor->GetComponent<DoorAnimator>() : nullptr;
    auto animatorOff = [this] {
        if (DoorAnimator* door = MyAnimator.Get()) door->SetEnabled(false);
    };
    switch (PlayLevel(world())) {
        case 4:
            if (engine::SceneObject* truck = Dumper.Get()) {
                truck->tag = "Untagged";
                if (auto* vehicle = truck->GetComponent<engine::VehicleController>()) vehicle->SetEnabled(false);
                if (auto* body = truck->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
            }
            if (DoorAnimator* door = MyAnimator.Get()) {
                door->SetBool("Open", true);
                door->SetBool("Close", false);
            }
            break;
        case 5:
            for (auto& load : BarrelsBoxPostion) engine::SetActive(load, true);
            animatorOff();
            break;
        case 7:
            animatorOff();
            engine::SetActive(UpperCollider, false);
            break;
        case 8:
        case 10:
            animatorOff();
            break;
        default:
            for (auto& box : CementBoxPostion) engine::SetActive(box, false);
            for (auto& load : BarrelsBoxPostion) engine::SetActive(load, false);
            break;
    }
}

void LoadingCement::OnTriggerEnter(engine::Collider& other) {
    if (!IsCement(other)) return;
    engine::RigidBody* body = other.AttachedRigidBody();
    // Keeps the body's object rather than the part that touched, so the later Destroy is aimed at
    // the box as a whole.
    CementBox = body ? &body->sceneObject() : &other.sceneObject();
    changePostion = true;
}

void LoadingCement::OnTriggerExit(engine::Collider& other) {
    // A fork leaving with no box noted counts nothing. The flag is lowered further down, so a
    // second fork part leaving cannot count the same box again.
    if (!other.sceneObject().HasTag("fork") || !changePostion) return;
    // From here counter is 1 to 3, which keeps counter - 1 inside the array of three: the first
    // box shows load 0, the third load 2.
    counter = std::min(counter + 1, 3);
    if (counter == 3) {
        if (DoorAnimator* door = MyAnimator.Get()) {
            door->SetBool("Open", false);
            door->SetBool("Close", true);
        }
        if (LevelFlow* manager = LevelFlow::current.In(world())) manager->CompleteTask();
    }
    engine::SceneObject* box = CementBox.Get();
    rb = box ? box->GetComponent<engine::RigidBody>() : nullptr;
    if (engine::RigidBody* body = rb.Get()) body->SetKinematic(false);
    changePostion = false;
    engine::SetActive(BarrelsBoxPostion[static_cast<size_t>(counter - 1)], true);
    // Comes last, since the box's body is still used above.
    if (box) world().Destroy(*box);
}

}  // namespace game
