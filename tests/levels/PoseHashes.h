#pragma once
// Each level's pose hash at the end of its scripted replay, as tests/levels/pose-hashes.json
// keeps it: a change that moves one updates the file and says why in its commit.
#include <string>

#include "platform/core/Assets.h"

namespace levels_test {

// The recorded hash of levelN.json, or "(none)".
std::string RecordedPoseHash(engine::Assets& assets, int level);

}  // namespace levels_test
