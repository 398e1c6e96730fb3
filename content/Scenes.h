#pragma once
// The game's scenes and the objects that live for the whole run.
#include <string>

#include "LevelData.h"

namespace content {

inline constexpr const char* kBridgeReceiverName = "GameBridge";

// The host bridge's receiver, the sound player and the language manager, kept across scenes.
void CreatePersistentObjects();
// Registers every scene ("Start", "Mainmenu", "LoadScene", "gameplay", "LoadHomeScene"; the
// start scene has build index 1) and every template.
void RegisterScenes(const LevelData& data);
// The scene a run opens on.
std::string FirstScene();

}  // namespace content
