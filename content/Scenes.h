#pragma once
// The game's scenes and the objects that live for the whole run.
#include <string>

#include "LevelData.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBridgeReceiverName = "GameBridge";

// The host bridge's receiver, the sound player, the language manager and the advert canvases,
// kept across scenes.
void CreatePersistentObjects(engine::World& world);
// The panels' safe area, message box and lasting object, from the bridge (done by
// CreatePersistentObjects; tests that build panels without it call it themselves).
void JoinPanelsToHost(engine::World& world);
// Registers in the world every scene (the privacy scene "JPrivacyPolicy" first, build index 0, then "Start"
// at 1, "Mainmenu", "LoadScene", "gameplay", "LoadHomeScene") and every template.
void RegisterScenes(engine::World& world, const LevelData& data);
// The scene a run opens on.
std::string FirstScene();

}  // namespace content
