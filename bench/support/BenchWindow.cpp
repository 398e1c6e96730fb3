#include "BenchWindow.h"

#include <memory>

#include <SDL.h>

#include "platform/render/GameWindow.h"
#include "tests/render/VirtualDisplay.h"

namespace bench_support {

engine::GameWindow* BenchWindow(std::string& whyNot) {
    static std::unique_ptr<testing_support::VirtualDisplay> display;
    static std::unique_ptr<engine::GameWindow> window;
    if (window) return window.get();
    display = testing_support::VirtualDisplay::Start(whyNot, 1280, 720);
    if (!display) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    engine::GameWindowSettings settings;
    settings.window.hidden = true;
    settings.window.vsync = false;
    window = engine::GameWindow::Open(settings);
    if (!window) whyNot = "no GL 3.3 core window";
    return window.get();
}

}  // namespace bench_support
