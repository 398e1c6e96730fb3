#pragma once
// The excavator's on-screen controls, built into the groups the game manager switches: the
// five drive buttons (ExcavatorInDriveMode), the two arm joysticks (ExxcavatorTools) and the
// tank's gauge (ExxcavatorAllTools). The drive/arm switch is the HUD's.
#include "gameplay/GameMangere.h"
#include "platform/core/SceneObject.h"

namespace content {

struct ExcavatorControlSets {
    engine::SceneObject* all = nullptr;
    engine::SceneObject* drive = nullptr;
    engine::SceneObject* tools = nullptr;
};

// Builds the controls and binds the drive buttons to their handler (a GameController put on
// the manager's object).
void BuildExcavatorControls(const ExcavatorControlSets& sets, game::GameMangere& manager);

}  // namespace content
