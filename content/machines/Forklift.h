#pragma once
// The forklift of level 4 with its named moving parts, the cement boxes it carries (a pallet
// with sacks, tagged "cement", a body of its own), and the yard they stand in behind the
// parked truck.
#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace content {

// A forklift at the place, heading along yaw degrees.
engine::SceneObject& BuildForklift(engine::World& world, engine::Transform* parent, glm::vec3 position, float yaw);
// One cement box on its pallet; its pallet leaves a gap a fork slides into.
engine::SceneObject& BuildCementBox(engine::World& world, engine::Transform* parent, glm::vec3 position, float yaw);
// The forklift and a stack of three boxes, laid out from where the truck parks.
void BuildForkliftYard(engine::Transform* levelGroup, glm::vec3 truckAt, float truckYaw);
// The hold buttons of the fork in the forklift's control set.
void BuildForkButtons(engine::Transform* forkLifterTool);

// Heights the yard is laid out with (metres above the ground).
inline constexpr float kPalletGap = 0.20f;   // under the deck, where the fork goes in
inline constexpr float kBoxHeight = 0.79f;   // pallet and sacks

}  // namespace content
