#include "BenchWindow.h"

#include <memory>

#include "platform/render/GameWindow.h"
#include "tests/support/drawing/HiddenWindow.h"
#include "tests/support/drawing/VirtualDisplay.h"

namespace bench_support {

engine::GameWindow* BenchWindow(std::string& whyNot) {
    static std::unique_ptr<testing_support::VirtualDisplay> display;
    static std::unique_ptr<engine::GameWindow> window;
    if (window) return window.get();
    display = testing_support::VirtualDisplay::Start(whyNot, 1280, 720);
    if (!display) return nullptr;
    window = testing_support::OpenHiddenWindow(engine::World::Get(), {});
    if (!window) whyNot = "no GL 3.3 core window";
    return window.get();
}

}  // namespace bench_support
