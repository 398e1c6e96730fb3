#pragma once
namespace game {

// Hides the panels of a played level and of the menu, which must not carry over into a loading
// scene (the panel canvas survives scene loads).
void HideLevelPanels();

}  // namespace game
