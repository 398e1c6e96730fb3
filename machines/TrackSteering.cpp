/*
 * Adjusts the wheels after CarController has written its torques, then turns the body itself
 * through TurnOnTracks. It must run after the controller in each physics step, or its torque
 * changes would be overwritten.
 */
#include "TrackSteering.h"

#include <algorithm>
#include <cmath>

#include "CarController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/TrackTurn.h"

namespace game {

void TrackSteering::PhysicsUpdate() {
    auto* car = GetComponent<CarController>();
    auto* body = GetComponent<engine::RigidBody>();
    if (!car || !body || car->Health <= 0.0f || body->IsKinematic()) return;
    std::vector<engine::WheelCollider*> wheels;
    for (AxleInfo& a : car->axleInfos) {
        for (WheelInfo* w : {&a.leftWheel, &a.rightWheel}) {
            if (engine::WheelCollider* c = w->collider.Get()) wheels.push_back(c);
        }
    }
    // Both lists are filled in the same axle order, so sideGrip_[i] belongs to wheels[i].
    if (sideGrip_.size() != wheels.size()) {
        sideGrip_.clear();
        for (engine::WheelCollider* c : wheels) sideGrip_.push_back(c->sidewaysGrip);
    }
    const float steer = std::clamp(car->inputs.xAxis, -1.0f, 1.0f);
    const float drive = car->inputs.yAxis;
    // Driving on past the pace the belts allow: the motor gives nothing more that way.
    const bool atPace = car->speed >= topSpeed && drive * static_cast<float>(car->direction) > 0.0f;
    const bool hold = drive == 0.0f && steer == 0.0f && !car->brake;
    for (size_t i = 0; i < wheels.size(); ++i) {
        engine::WheelCollider* c = wheels[i];
        if (atPace) c->motorTorque = 0.0f;
        if (hold) c->brakeTorque = holdBrakeTorque;
        // Scaled from the stored grip, not the current one, which would shrink step after step: a
        // grip of 1 becomes 0.3 while steering and returns to 1 after.
        c->sidewaysGrip = sideGrip_[i] * (steer != 0.0f ? turnSideGrip : 1.0f);
    }
    engine::TurnOnTracks(*body, transform().Up(), steer, turnRate, turnResponse);
}

}  // namespace game
