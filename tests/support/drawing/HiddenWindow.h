#pragma once
// A hidden game window without vsync on the X server DISPLAY names: what drawing tests and
// benchmarks draw into.
#include <memory>

#include "platform/render/GameWindow.h"

namespace testing_support {

// Null, with a log line, when no GL 3.3 core window opens.
std::unique_ptr<engine::GameWindow> OpenHiddenWindow(engine::World& world, engine::GameWindowSettings settings);

}  // namespace testing_support
