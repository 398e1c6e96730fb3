/*
 * Handles two destination touches in turn: the first shows the oil can and asks the car for the
 * next destination, the second brings the driver back, refuels the car and ends the worker's part.
 */
#include "WorkerAI.h"

#include "CarController.h"
#include "LevelFlow.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace game {

void WorkerAI::OnStart() {
    DriverMan = world().FindWithTag("driver");
    OneTime = true;
    engine::SetActive(DriverMan, false);  // the driver has left the vehicle
}

void WorkerAI::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& touched = other.sceneObject();
    if (!touched.HasTag("destination")) return;
    CarController* car = CarController::instance.In(world());
    // OneTime is true only until the first touch is handled.
    if (OneTime) {
        engine::SetActive(OilCan, true);
        world().Destroy(touched);
        if (car) car->showDestination();
        OneTime = false;
        return;
    }
    engine::SetActive(DriverMan, true);
    world().Destroy(touched);
    if (car) car->PlayerHealth(300.0f);
    if (LevelFlow* manager = LevelFlow::current.In(world())) manager->WorkingManOff();
}

}  // namespace game
