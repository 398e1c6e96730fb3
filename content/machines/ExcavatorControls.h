#pragma once
// The excavator's on-screen controls, built into the groups the game manager switches: the
// five drive buttons (ExcavatorInDriveMode), the two arm joysticks (ExxcavatorTools), the
// drive/arm switch and the fuel gauge (ExxcavatorAllTools), and the out-of-fuel message.
#include "gameplay/GameMangere.h"
#include "platform/core/SceneObject.h"

namespace content {

struct ExcavatorControlSets {
    engine::SceneObject* all = nullptr;
    engine::SceneObject* drive = nullptr;
    engine::SceneObject* tools = nullptr;
    engine::Transform* hudRoot = nullptr;
};

// Builds the controls and binds them to the manager and to the drive buttons' handler
// (a GameController on the manager's object).
void BuildExcavatorControls(const ExcavatorControlSets& sets, game::GameMangere& manager);

}  // namespace content
