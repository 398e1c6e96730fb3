#pragma once
// The journeys out of a played level that the result and pause panels share.
#include <functional>

namespace engine {
class World;
}

namespace game {

// Time scale back to 1; with no energy the energy panel opens and false comes back;
// otherwise one energy point is spent, in one transaction with what `alsoSave` writes
// (false, with "could not save" told, when that cannot be written).
bool SpendEnergyForLevel(const std::function<void()>& alsoSave = {});

// Time scale back to 1; with no energy the energy panel opens and nothing else happens;
// otherwise one energy point is spent and "LoadScene" loads the stored level again.
void RestartLevel(engine::World& world);
// Time scale back to 1, then through "LoadHomeScene" to the main menu; costs nothing.
void GoHomeFromLevel(engine::World& world);

}  // namespace game
