#pragma once
#include "LevelData.h"

namespace content {

// Builds the "gameplay" scene for the stored level: the managers, the ten spawn points and
// level groups, the checkpoint zone, the ground and the level's own controls.
void BuildGameplayScene(const LevelData& data);

}  // namespace content
