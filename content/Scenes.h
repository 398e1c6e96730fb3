#pragma once
// The game's scenes and the objects that live for the whole run.
#include "LevelData.h"

namespace content {

inline constexpr const char* kBridgeReceiverName = "GameBridge";

// The host bridge's receiver, the sound player, the language manager and the advert canvases,
// kept across scenes.
void CreatePersistentObjects();
// Registers the privacy scene "JPrivacyPolicy" (the first, build index 0), "Mainmenu",
// "LoadScene", "gameplay" and "LoadHomeScene" and every template.
void RegisterScenes(const LevelData& data);

}  // namespace content
