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
#include <cstdint>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/World.h"

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Input;

class Gamepad {
public:
    static constexpr int kCursorFinger = -2;
    static constexpr float kDeadZone = 0.15f;    // of a stick's travel, read as centred
    static constexpr float kCursorSpeed = 0.9f;  // screen heights per second at full deflection

    // A part of the world: its cursor step runs before the world's input is taken. Dropped,
    // it closes the controllers it opened.
    explicit Gamepad(World& world);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts SDL's game-controller subsystem (window builds only); false when it cannot.
    bool Open();
    void Close();
    void HandleEvent(const SDL_Event& event);

    // Fed directly by the event handler, and by tests: a stick or trigger value −1..1 (raw
    // SDL units are scaled before), a button by its key name without the "pad " prefix.
    void Axis(const std::string& name, float value);
    void Button(const std::string& name, bool down);
    void Connected(const std::string& name, bool connected);
    bool IsConnected() const { return connected_ > 0; }

    // Game code that drives with the sticks calls this every frame it does.
    void ClaimSticks() { claimed_ = true; }
    bool CursorShown() const;
    // The d-pad and the keys moved the buttons' focus: the ring goes until the stick moves.
    void HideCursor();
    glm::vec2 CursorPosition() const { return cursor_; }  // screen pixels, origin bottom-left
    void SetScreenSize(glm::vec2 pixels);

private:
    void CursorStep();
    void ReleaseFinger();

    World& world_;
    Input& input_;
    World::SystemId system_;
    std::map<std::int32_t, SDL_GameController*> open_;  // by joystick instance (SDL_JoystickID)
    int connected_ = 0;
    bool claimed_ = false;        // claimed during the frame that just ran
    bool claimedBefore_ = false;  // what the cursor step last saw
    bool fingerDown_ = false;
    bool cursorHidden_ = false;  // put away by the focus keys until the stick moves again
    glm::vec2 screen_{1280.0f, 720.0f};
    glm::vec2 cursor_{640.0f, 360.0f};
    glm::vec2 stick_{0.0f};
    bool cursorMoved_ = false;
    bool started_ = false;
};

}  // namespace engine
