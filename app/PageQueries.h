#pragma once
// The browser build's answers to its page (yellowIronState, yellowIronControls): about the world
// the frames run in.
#include "platform/core/World.h"

namespace app {

void AnswerPageAbout(engine::World& world);

}  // namespace app
