#pragma once
namespace game {

// Hides the panels of a played level, which must not carry over into a loading scene.
void HideLevelPanels();

}  // namespace game
