#pragma once
// The worker on foot of level 2's fuel run, the fuel point with its can, and the pieces of the
// excavator the run needs (the marker it walks back to, the driver in the cab).
#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace game {
class CarController;
}

namespace content {

// The worker (hidden until worker mode), its start point tagged "workerjoy" and the fuel point,
// laid out from where the excavator starts.
engine::SceneObject& BuildFuelRun(engine::Transform* levelGroup, glm::vec3 excavatorAt);
// The worker's figure on `man`: the model under "WorkerLook" (returned, to turn it to face the
// walk) and the walk animator that swings its limbs, standing still until told to walk.
engine::SceneObject& DressWorker(engine::SceneObject& man);
// The excavator's marker (tag "destination", shown once the can is picked up) and its driver.
void AddFuelRunParts(engine::SceneObject& excavator, game::CarController& car);
// The worker's on-screen joystick in the worker's control set; the worker camera's follow.
void BuildWorkerJoystick(engine::Transform* workerJoyStick);
void FollowWorker(engine::SceneObject& workerCam);
// Gives the worker its joystick and its camera.
void WireWorker(engine::SceneObject& worker, engine::SceneObject& workerJoyStick, engine::SceneObject& workerCam);

}  // namespace content
