#pragma once
// The excavator's model on the excavator the game builds: its house, boom, stick and bucket
// ride on the game's own joints (which the arm code turns), its sprockets on the wheels the
// controller poses, its belts scroll with the chain, and its rams follow the arm.
#include "platform/core/SceneObject.h"

namespace content {

class MachineModel;

// The boom, stick and bucket rams of an excavator model aim at what they push.
void RigArmRams(MachineModel& model);

// Called at the end of the excavator's builder, once its joints exist in their rest pose.
void DressExcavator(engine::SceneObject& root);

}  // namespace content
