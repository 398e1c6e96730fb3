/*
 * Overrides the caller's hidden and vsync settings, and names the x11 driver before opening, since
 * SDL chooses its driver when video starts.
 */
#include "HiddenWindow.h"

#include <SDL.h>

namespace testing_support {

std::unique_ptr<engine::GameWindow> OpenHiddenWindow(engine::World& world, engine::GameWindowSettings settings) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    settings.window.hidden = true;
    settings.window.vsync = false;
    return engine::GameWindow::Open(world, std::move(settings));
}

}  // namespace testing_support
