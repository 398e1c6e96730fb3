#pragma once
// A plugged-in game controller (SDL's game-controller mapping), fed by the window's event loop.
// Its sticks and triggers become named axes of the source "gamepad" ("PadLeftX", "PadLeftY",
// "PadRightX", "PadRightY", up and right positive, "PadTriggerL", "PadTriggerR" 0..1) and its
// buttons keys ("pad a", "pad b", "pad x", "pad y", "pad start", "pad back", "pad lb", "pad rb",
// "pad up", "pad down", "pad left", "pad right").
//
// While no game code claims the sticks for a frame (menus, panels, a paused or won level), the
// left stick moves a cursor and "pad a" is a finger at it, so every screen can be worked
// through the same hit testing as a touch. The d-pad moves the buttons' focus instead
// (`platform/ui/ButtonKeys.h`), which puts the ring away until the stick moves again.
#include <string>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

class Gamepad {
public:
    static constexpr int kCursorFinger = -2;
    static constexpr float kDeadZone = 0.15f;    // of a stick's travel, read as centred
    static constexpr float kCursorSpeed = 0.9f;  // screen heights per second at full deflection

    // Starts SDL's game-controller subsystem (window builds only); false when it cannot.
    static bool Open();
    static void Close();
    static void HandleEvent(const SDL_Event& event);

    // Fed directly by the event handler, and by tests: a stick or trigger value −1..1 (raw
    // SDL units are scaled before), a button by its key name without the "pad " prefix.
    static void Axis(const std::string& name, float value);
    static void Button(const std::string& name, bool down);
    static void Connected(const std::string& name, bool connected);
    static bool IsConnected();

    // Game code that drives with the sticks calls this every frame it does.
    static void ClaimSticks();
    static bool CursorShown();
    // The d-pad and the keys moved the buttons' focus: the ring goes until the stick moves.
    static void HideCursor();
    static glm::vec2 CursorPosition();  // screen pixels, origin bottom-left
    static void SetScreenSize(glm::vec2 pixels);

    // Hooks the cursor step into the frame (called by everything above).
    static void EnsureInstalled();
};

}  // namespace engine
