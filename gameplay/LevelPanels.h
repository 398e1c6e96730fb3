#pragma once
namespace engine {
class World;
}

namespace game {

// Hides the panels of a played level and of the menu, which must not carry over into a loading
// scene (the panel canvas survives scene loads).
void HideLevelPanels(engine::World& world);

}  // namespace game
