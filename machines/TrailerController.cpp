/*
 * Finds the tractor once through the joint's connected body, then on each physics step reads that
 * tractor's brake flag and passes it on to the trailer's wheel colliders. The same loop copies
 * each collider's pose to its visual.
 */
#include "TrailerController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace game {

void TrailerController::OnStart() {
    joint = GetComponent<engine::Joint>();
    engine::RigidBody* towing = joint ? joint->connectedBody.Get() : nullptr;
    tractor = towing ? &towing->sceneObject() : nullptr;
    if (!tractor) engine::Log::Error("the trailer " + sceneObject().name + " is joined to no tractor");
    // Two wheels per axle share the brake torque evenly: two axles give 4, so 100000 becomes 25000
    // a wheel. A wheel without a collider still counts in the division.
    axleNo = 2.0f * static_cast<float>(trailerAxleInfos.size());
}

void TrailerController::PhysicsUpdate() {
    // Without a tractor or its CarController the trailer never brakes.
    const CarController* car = tractor ? tractor->GetComponent<CarController>() : nullptr;
    bool braking = car && car->brake;
    for (TrailerAxleInfo& axle : trailerAxleInfos) {
        for (WheelInfo* w : {&axle.leftWheel, &axle.rightWheel}) {
            engine::WheelCollider* c = w->collider.Get();
            if (!c) continue;
            if (engine::SceneObject* visual = w->visual.Get()) {
                glm::vec3 at;
                glm::quat turn;
                c->GetWorldPose(at, turn);
                visual->transform().SetPositionAndRotation(at, turn);
            }
            if (braking) {
                c->brakeTorque = trailerBrakeTorque / axleNo;
            } else {
                c->brakeTorque = 0.0f;
                c->motorTorque = 5.0f;
            }
        }
    }
}

}  // namespace game
