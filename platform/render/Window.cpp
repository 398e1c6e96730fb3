/*
 * Opens an SDL window with an OpenGL context and takes both down again. Window::Open works in a
 * fixed order: environment and hints before the video starts, GL attributes before the window,
 * then the context, the version check and the swap interval. The GpuContext token comes last, so a
 * window handed to the caller has one. A step the window cannot do without logs a warning and
 * gives null when it fails; a missing icon only logs.
 */
#include "Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "Gl.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// In the title bar and the task switcher.
void SetIcon(SDL_Window* window, const std::string& path) {
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        Log::Warning("no window icon: " + path + " cannot be read (" + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

// 96 pixels to the inch is a plain screen; scales go in halves, from 1 to 3.
glm::ivec2 FirstSize(const WindowSettings& settings, const std::string& driver) {
    glm::vec2 size(static_cast<float>(settings.width), static_cast<float>(settings.height));
    if (settings.exactSize || settings.hidden) return {settings.width, settings.height};
    float dpi = 0;
    if (driver == "x11" && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        // Doubling, rounding and halving gives steps of a half: 144 dpi gives 1.5, while 110 dpi
        // (2.29, rounded to 2) stays at 1.
        float scale = std::clamp(std::round(dpi / 96.0f * 2.0f) / 2.0f, 1.0f, 3.0f);
        if (scale > 1.0f) Log::Info("screen of " + std::to_string(static_cast<int>(dpi)) + " dpi: the window at " +
                                    std::to_string(scale).substr(0, 3) + " times its size");
        size *= scale;
    }
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0) {
        // One factor for both sides keeps the shape: 2560 by 1440 in a room of 1920 by 1040
        // shrinks by 0.722 to 1849 by 1040. The 1 keeps a small window from growing.
        size *= std::min({1.0f, static_cast<float>(room.w) / size.x, static_cast<float>(room.h) / size.y});
    }
    return glm::ivec2(glm::round(size));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, const std::string& iconFile) {
    if (!settings.desktopId.empty()) {
        // SDL reads these when the video starts: X11's window class and Wayland's app id.
        setenv("SDL_VIDEO_X11_WMCLASS", settings.desktopId.c_str(), 0);
        // The last argument, 0, leaves a value already in the environment alone.
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.desktopId.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touches arrive as touches; the mouse is handled on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("no display for a window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; use them only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Setting SDL_VIDEODRIVER to offscreen, for one, lets that driver through; the same driver
    // reached by fallback is refused.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        Log::Warning("no display for a window (only SDL's " + driver + " driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlContext.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlContext.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlContext.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Window> w(new Window());
    const glm::ivec2 size = FirstSize(settings, driver);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags);
    if (!w->window_) {
        Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SetIcon(w->window_, iconFile);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Warning(std::string("no OpenGL context of the version needed: ") + SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    const int need = kGlContext.major * 10 + kGlContext.minor;
    // Asking for the version needs the context to be current, so this follows SDL_GL_MakeCurrent.
    // The needed version is major times ten plus minor: 3.3 is 33.
    if (GlVersion() < need) {
        Log::Warning("OpenGL " + std::to_string(GlVersion()) + " is too old: " + std::to_string(need) + " is needed");
        return nullptr;
    }
    // -1 asks for adaptive sync, where a late frame is shown at once instead of waiting for the
    // next refresh; where that is refused, plain vsync is used.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    w->gpu_ = std::make_shared<GpuContext>();
    Log::Info("window open (" + driver + "): OpenGL " + std::string( + reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    if (context_) {
        // The token goes before the context, so once its last owner lets go, weak references to it
        // have expired by the time the GL objects are gone.
        gpu_.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::Size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// The size for viewports and anything else counted in pixels; it can exceed Size on a high DPI
// screen.
glm::ivec2 Window::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// The desktop flag includes the bit of SDL's ordinary full screen, so either kind counts.
bool Window::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// Desktop full screen covers the screen without changing its video mode. On failure only a warning
// tells the caller.
void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot change full screen: ") + SDL_GetError());
    }
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
