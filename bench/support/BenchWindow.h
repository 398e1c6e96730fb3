#pragma once
// A hidden 1280 × 720 game window on an Xvfb display of its own, without vsync, opened once
// per benchmark program and kept until it ends.
#include <string>

namespace engine {
class GameWindow;
}

namespace bench_support {

// The shared window; null, with the reason in whyNot, when no display or GL context could start.
engine::GameWindow* BenchWindow(std::string& whyNot);

}  // namespace bench_support
