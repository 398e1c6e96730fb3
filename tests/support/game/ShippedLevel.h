#pragma once
// The shipped gameplay scene, as content/ builds it, entered for a level the way the level
// select enters it (yi_test_level). Its first frame has not run yet.
#include "content/LevelData.h"
#include "platform/core/World.h"

namespace testing_support {

void EnterShippedLevel(engine::World& world, int level, const content::LevelData& data);
// With the levels of the world's assets/levels.json.
void EnterShippedLevel(engine::World& world, int level);

}  // namespace testing_support
