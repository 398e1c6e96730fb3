#pragma once
// A hidden 1280 × 720 game window on an Xvfb display of its own, without vsync, drawing the
// world it is given: opened on first use and kept until this ends. The world outlives it.
#include <memory>
#include <string>

namespace engine {
class GameWindow;
class World;
}  // namespace engine

namespace testing_support {
class VirtualDisplay;
}

namespace bench_support {

class BenchWindow {
public:
    explicit BenchWindow(engine::World& world);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // The window; null, with the reason in whyNot, when no display or GL context could start.
    engine::GameWindow* Open(std::string& whyNot);

private:
    engine::World& world_;
    std::unique_ptr<testing_support::VirtualDisplay> display_;
    std::unique_ptr<engine::GameWindow> window_;  // closed before its display
};

}  // namespace bench_support
