#pragma once
#include "LevelData.h"

namespace engine {
class World;
}

namespace content {

// Builds the "gameplay" scene for the stored level: the managers, the ten spawn points and
// level groups, the checkpoint zone, the ground and the level's own controls.
void BuildGameplayScene(engine::World& world, const LevelData& data);

}  // namespace content
