#pragma once
// The best time of each won level (game seconds from the level's start to its win), and the
// switch for the ghost of the best run, in the store of the world given.
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace game {

// Nothing for a level never won, or when what is stored cannot be a time (logged, left as it is).
std::optional<double> BestTime(engine::World& world, int level);
// Keeps `seconds` when it beats the stored best, or there is none yet: true then.
bool OfferBestTime(engine::World& world, int level, double seconds);
// Whether a level's try shows the ghost of its best run (the settings switch); on unless turned off.
bool GhostsShown(engine::World& world);
void SetGhostsShown(engine::World& world, bool shown);
// "1:12": whole minutes and seconds, as the level select and the win panel show a time.
std::string RunTimeText(double seconds);

}  // namespace game
