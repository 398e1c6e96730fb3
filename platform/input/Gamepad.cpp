#include "Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/OncePerWorld.h"
#include "platform/core/World.h"

namespace engine {
namespace {

struct State {
    std::map<SDL_JoystickID, SDL_GameController*> open;
    int connected = 0;
    bool claimed = false;        // claimed during the frame that just ran
    bool claimedBefore = false;  // what the cursor step last saw
    bool fingerDown = false;
    bool cursorHidden = false;  // put away by the focus keys until the stick moves again
    glm::vec2 screen{1280.0f, 720.0f};
    glm::vec2 cursor{640.0f, 360.0f};
    glm::vec2 stick{0.0f};
    bool started = false;
};

State& S() {
    static State state;
    return state;
}

OncePerWorld& System() {
    static OncePerWorld system;
    return system;
}

float Shape(float v) {
    if (std::isnan(v)) return 0.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    float a = std::abs(v);
    if (a < Gamepad::kDeadZone) return 0.0f;
    return std::copysign((a - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone), v);
}

void ReleaseFinger() {
    State& s = S();
    if (!s.fingerDown) return;
    s.fingerDown = false;
    Input::PointerUp(Gamepad::kCursorFinger, s.cursor);
}

// Before input is taken: the cursor moves with the left stick unless the game drove with it.
void CursorStep() {
    State& s = S();
    bool claimed = s.claimed;
    s.claimed = false;
    s.claimedBefore = claimed;
    if (claimed || s.connected == 0) {
        ReleaseFinger();
        return;
    }
    if (s.stick == glm::vec2(0.0f)) return;
    s.cursorHidden = false;
    float step = Gamepad::kCursorSpeed * s.screen.y * Time::RealFrameSeconds();
    s.cursor = glm::clamp(s.cursor + s.stick * step, glm::vec2(0.0f), s.screen);
    if (s.fingerDown) Input::PointerMove(Gamepad::kCursorFinger, s.cursor);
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

void Gamepad::EnsureInstalled() {
    if (System().Installed()) return;
    glm::vec2 screen = S().screen;
    std::map<SDL_JoystickID, SDL_GameController*> open = std::move(S().open);
    bool started = S().started;
    S() = State{};
    S().screen = screen;
    S().cursor = screen * 0.5f;
    S().open = std::move(open);
    S().connected = static_cast<int>(S().open.size());
    S().started = started;
    System().Install(FrameStage::HostMessages, CursorStep);
}

bool Gamepad::Open() {
    if (S().started) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("no game controllers: ") + SDL_GetError());
        return false;
    }
    S().started = true;
    return true;  // controllers already plugged in arrive as device-added events
}

void Gamepad::Close() {
    for (auto& [id, pad] : S().open) SDL_GameControllerClose(pad);
    S().open.clear();
    S().connected = 0;
    if (S().started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    S().started = false;
}

void Gamepad::HandleEvent(const SDL_Event& e) {
    EnsureInstalled();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
                return;
            }
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (S().open.contains(id)) return;
            S().open[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Connected(name ? name : "game controller", true);
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = S().open.find(e.cdevice.which);
            if (it == S().open.end()) return;
            const char* name = SDL_GameControllerName(it->second);
            std::string label = name ? name : "game controller";
            SDL_GameControllerClose(it->second);
            S().open.erase(it);
            Connected(label, false);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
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
    EnsureInstalled();
    float v = Shape(value);
    Input::SetAxis(name, "gamepad", v);
    if (name == "PadLeftX") S().stick.x = v;
    if (name == "PadLeftY") S().stick.y = v;
}

void Gamepad::Button(const std::string& name, bool down) {
    EnsureInstalled();
    State& s = S();
    if (down) {
        Input::KeyDown("pad " + name);
    } else {
        Input::KeyUp("pad " + name);
    }
    // In cursor mode the A button is also a finger at the cursor.
    if (name != "a" || !CursorShown()) return;
    if (down && !s.fingerDown) {
        s.fingerDown = true;
        Input::PointerDown(kCursorFinger, s.cursor);
    } else if (!down) {
        ReleaseFinger();
    }
}

void Gamepad::Connected(const std::string& name, bool connected) {
    EnsureInstalled();
    State& s = S();
    s.connected = std::max(0, s.connected + (connected ? 1 : -1));
    Log::Info(std::string(connected ? "game controller connected: " : "game controller gone: ") + name);
    if (s.connected > 0) return;
    // Nothing may stay held by a controller that is gone.
    ReleaseFinger();
    for (const char* axis : {"PadLeftX", "PadLeftY", "PadRightX", "PadRightY", "PadTriggerL", "PadTriggerR"}) {
        Axis(axis, 0.0f);
    }
    for (const char* b : {"a", "b", "x", "y", "start", "back", "lb", "rb", "up", "down", "left", "right"}) {
        Input::KeyUp(std::string("pad ") + b);
    }
}

bool Gamepad::IsConnected() { return S().connected > 0; }

void Gamepad::ClaimSticks() {
    EnsureInstalled();
    S().claimed = true;
}

bool Gamepad::CursorShown() { return S().connected > 0 && !S().claimedBefore && !S().cursorHidden; }

void Gamepad::HideCursor() {
    EnsureInstalled();
    ReleaseFinger();
    S().cursorHidden = true;
}
glm::vec2 Gamepad::CursorPosition() { return S().cursor; }

void Gamepad::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    S().screen = pixels;
    S().cursor = glm::clamp(S().cursor, glm::vec2(0.0f), pixels);
}

}  // namespace engine
