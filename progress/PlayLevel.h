#pragma once
// The level being played, as stored under "ExcavatorPlayLevelNumber".
namespace engine {
class World;
}

namespace game {

inline constexpr int kLevelCount = 10;

// The stored number; a value outside 1..10 (never chosen, or damaged) logs an error and
// reads as level 1, so a level always starts.
int PlayLevel(engine::World& world);
// Writes the number and flushes (no range check: callers keep it within 1..10).
void SetPlayLevel(engine::World& world, int level);

}  // namespace game
