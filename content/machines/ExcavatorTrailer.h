#pragma once
// The trailer "ExcavatorTrailer": a low flat bed on one axle with a drawbar, joined at the
// drawbar's eye to the tractor given, braking with it (`TrailerController`).
#include "platform/core/SceneObject.h"

namespace content {

// Builds the trailer behind the tractor (a machine with a rigid body and a `CarController`),
// its eye at the tractor's rear at `hitch` (in the tractor's axes).
engine::SceneObject& BuildExcavatorTrailer(engine::SceneObject& tractor, glm::vec3 hitch);

}  // namespace content
