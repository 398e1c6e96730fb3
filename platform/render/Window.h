#pragma once
// The game's window and its OpenGL context (SDL2): 3.3 core on the desktop, WebGL 2 in the
// browser, where the window is the page's canvas.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "GpuLifetime.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Yellow Iron";
    // The name the desktop knows the program by (its desktop entry's id), so the task bar shows
    // the entry's icon and name for the window; empty: SDL's own.
    std::string desktopId;
    int width = 1280;  // in screen points; the drawable may have more pixels (high DPI)
    int height = 720;
    bool hidden = false;  // tests and benchmarks draw without showing it
    // Otherwise the size above is for a plain screen: a screen of twice the pixels to the inch
    // gets a window twice as large (where the system counts in pixels, as X11 does), and no
    // window is larger than the screen's room.
    bool exactSize = false;
    bool vsync = true;
};

class Window {
public:
    // Null, with a log line saying why, when there is no display or no context of the version
    // needed. The icon is the picture file at iconFile (none, with a line, when it cannot be read).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, const std::string& iconFile);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 Size() const;          // screen points
    glm::ivec2 DrawableSize() const;  // pixels
    bool Fullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
    void Swap();
    SDL_Window* Handle() const { return window_; }
    // Its GL context's token: what is made in the context keeps a weak reference to it.
    const std::shared_ptr<GpuContext>& Gpu() const { return gpu_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<GpuContext> gpu_;
};

}  // namespace engine
