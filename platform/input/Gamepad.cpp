/*
 * Turns SDL controller events into named axes and keys of the world's input, and into a finger
 * steered by the left stick. HandleEvent passes what it reads to Axis, Button and Connected, which
 * make no SDL calls themselves and so work without a device. Axis only stores the stick;
 * CursorStep, hooked into the host-message stage, later moves the cursor and any held finger from
 * it. A claim made by game code lasts until the next CursorStep, which uses it up.
 */
#include "Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Input.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// Rescales what lies beyond the dead zone, so output grows from 0 instead of jumping: 0.15 gives
// 0, 0.575 gives 0.5 and 1 gives 1, with the sign kept. NaN is caught first because clamp would
// let it through.
float Shape(float v) {
    if (std::isnan(v)) return 0.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    float a = std::abs(v);
    if (a < Gamepad::kDeadZone) return 0.0f;
    return std::copysign((a - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone), v);
}

const char* ButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "a";
        case SDL_CONTROLLER_BUTTON_B: return "b";
        case SDL_CONTROLLER_BUTTON_X: return "x";
        case SDL_CONTROLLER_BUTTON_Y: return "y";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_BACK: return "back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "lb";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rb";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
        default: return nullptr;
    }
}

}  // namespace

// Asking for Input here makes it the older part, so with parts dropped newest first the reference
// stays valid through this object's destructor.
Gamepad::Gamepad(World& world)
    : world_(world),
      input_(world.Part<Input>()),
      system_(world.AddSystem(FrameStage::HostMessages, [this] { CursorStep(); })) {}

Gamepad::~Gamepad() {
    // The world drops its systems before its parts; this covers a part dropped on its own.
    world_.RemoveSystem(system_);
    Close();
}

// The flag pairs each PointerDown with one PointerUp, so callers may call this whether or not the
// finger is down.
void Gamepad::ReleaseFinger() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    input_.PointerUp(kCursorFinger, cursor_);
}

// Before input is taken: the cursor moves with the left stick unless the game drove with it.
void Gamepad::CursorStep() {
    // The claim is cleared on reading, so the game must renew it each frame; claimedBefore_ keeps
    // the answer for CursorShown until the next step.
    bool claimed = claimed_;
    claimed_ = false;
    claimedBefore_ = claimed;
    if (claimed || connected_ == 0) {
        ReleaseFinger();
        return;
    }
    if (stick_ == glm::vec2(0.0f)) return;
    cursorHidden_ = false;
    cursorMoved_ = true;
    // Screen height scales both directions, so speed is equal across and up: at 720 pixels high
    // and a frame of 1/60 s, full deflection moves 0.9 * 720 / 60 = 10.8 pixels.
    float step = kCursorSpeed * screen_.y * world_.time().RealFrameSeconds();
    cursor_ = glm::clamp(cursor_ + stick_ * step, glm::vec2(0.0f), screen_);
    if (fingerDown_) input_.PointerMove(kCursorFinger, cursor_);
}

bool Gamepad::Open() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("no game controllers: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    return true;  // controllers already plugged in arrive as device-added events
}

// Controllers are closed before their subsystem quits, and started_ keeps a second call, such as
// the destructor's, from quitting it twice.
void Gamepad::Close() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    connected_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void Gamepad::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
                return;
            }
            // An added event carries a device index but a removed one carries the instance id, so
            // the map is keyed by the id.
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (open_.contains(id)) return;
            open_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Connected(name ? name : "game controller", true);
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(e.cdevice.which);
            if (it == open_.end()) return;
            const char* name = SDL_GameControllerName(it->second);
            // Copied before the close, because the name's memory belongs to SDL.
            std::string label = name ? name : "game controller";
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            Connected(label, false);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The raw range is lopsided: -32768 comes out just below -1, which Shape clamps.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: Axis("PadLeftX", v); break;
                case SDL_CONTROLLER_AXIS_LEFTY: Axis("PadLeftY", -v); break;  // SDL's y points down
                case SDL_CONTROLLER_AXIS_RIGHTX: Axis("PadRightX", v); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: Axis("PadRightY", -v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Axis("PadTriggerL", v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Axis("PadTriggerR", v); break;
                default: break;
            }
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = ButtonName(e.cbutton.button)) Button(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        default:
            return;
    }
}

void Gamepad::Axis(const std::string& name, float value) {
    float v = Shape(value);
    input_.SetAxis(name, "gamepad", v);
    if (name == "PadLeftX") stick_.x = v;
    if (name == "PadLeftY") stick_.y = v;
}

// Returning early while the cursor is not shown leaves no finger down, since claiming, hiding and
// the last disconnect each lift it.
void Gamepad::Button(const std::string& name, bool down) {
    if (down) {
        input_.KeyDown("pad " + name);
    } else {
        input_.KeyUp("pad " + name);
    }
    // In cursor mode the A button is also a finger at the cursor.
    if (name != "a" || !CursorShown()) return;
    if (down && !fingerDown_) {
        fingerDown_ = true;
        input_.PointerDown(kCursorFinger, cursor_);
    } else if (!down) {
        ReleaseFinger();
    }
}

void Gamepad::Connected(const std::string& name, bool connected) {
    // Stays at zero if a removal comes without a matching connection.
    connected_ = std::max(0, connected_ + (connected ? 1 : -1));
    Log::Info(std::string(connected ? "game controller connected: " : "game controller gone: ") + name);
    // Controllers share the same axis and key names, so held input is cleared only when the last
    // one goes.
    if (connected_ > 0) return;
    // Nothing may stay held by a controller that is gone.
    ReleaseFinger();
    for (const char* axis : {"PadLeftX", "PadLeftY", "PadRightX", "PadRightY", "PadTriggerL", "PadTriggerR"}) {
        Axis(axis, 0.0f);
    }
    for (const char* b : {"a", "b", "x", "y", "start", "back", "lb", "rb", "up", "down", "left", "right"}) {
        input_.KeyUp(std::string("pad ") + b);
    }
}

bool Gamepad::CursorShown() const { return connected_ > 0 && !claimedBefore_ && !cursorHidden_; }

void Gamepad::HideCursor() {
    ReleaseFinger();
    cursorHidden_ = true;
}

// An empty size keeps the previous one. Going to 800x600, a moved cursor at (1200, 700) is pulled
// to (800, 600), an unmoved one sits at (400, 300).
void Gamepad::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    screen_ = pixels;
    // Until the stick first moves it, the cursor waits in the middle of the screen.
    cursor_ = cursorMoved_ ? glm::clamp(cursor_, glm::vec2(0.0f), pixels) : pixels * 0.5f;
}

}  // namespace engine
