#include "DriveControls.h"

#include <algorithm>

#include "CarController.h"
#include "LevelFlow.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

using engine::Input;

float KeyPair(const char* negative, const char* positive) {
    return static_cast<float>(Input::KeyHeld(positive)) - static_cast<float>(Input::KeyHeld(negative));
}

// The arm's four axes: boom and turntable on joystick 1, stick and bucket on joystick 2.
struct ArmAxis {
    const char* axis;
    const char* negativeKey;
    const char* positiveKey;
    const char* padAxis;
};
constexpr ArmAxis kArm[] = {{"Vertical1", "k", "i", "PadLeftY"},
                            {"Horizontal1", "j", "l", "PadLeftX"},
                            {"Vertical3", "keypad 5", "keypad 8", "PadRightY"},
                            {"Horizontal3", "keypad 4", "keypad 6", "PadRightX"}};

float PadThrottle() {
    return std::clamp(Input::Axis("PadTriggerR") - Input::Axis("PadTriggerL") + Input::Axis("PadLeftY"), -1.0f,
                      1.0f);
}

bool ExcavatorControlsShown(const LevelFlow& m) {
    const engine::SceneObject* tools = m.ControlSet(LevelFlow::Controls::ExxcavatorAllTools);
    return tools && tools->ActiveInHierarchy();
}

}  // namespace

void DriveControls::Help(bool excavator, bool toolMode) {
    std::vector<std::string> lines;
    LevelFlow* m = LevelFlow::current.Get();
    bool playing = m && !m->Paused() && engine::Time::GameSpeed() > 0.0f;
    const engine::SceneObject* bed = m ? m->ControlSet(LevelFlow::Controls::DumperTool) : nullptr;
    if (playing && excavator && m && ExcavatorControlsShown(*m)) lines.emplace_back("M   excavator: drive / dig");
    if (playing && bed && bed->ActiveInHierarchy()) lines.emplace_back("T / G   tip / lower the bed");
    if (engine::Gamepad::IsConnected()) {
        if (playing && toolMode) {
            lines.emplace_back("Pad: left stick boom / swing, right stick stick / bucket, Y drive");
        } else if (playing) {
            lines.emplace_back("Pad: left stick and triggers drive, A brake");
            if (excavator) lines.emplace_back("Pad: Y dig with the arm");
            if (bed && bed->ActiveInHierarchy()) lines.emplace_back("Pad: LB / RB tip / lower the bed");
            if (blade && blade->sceneObject().ActiveInHierarchy()) lines.emplace_back("Pad: D-pad up / down blade");
        } else {
            lines.emplace_back("Pad: left stick moves the ring, A taps");
        }
        lines.emplace_back("Pad: Start pause / resume");
    }
    engine::KeyHelp::Set(kHelpSection, std::move(lines));
}

void DriveControls::KeyboardJoysticks() {
    for (const ArmAxis& a : kArm) {
        bool changed = Input::KeyPressed(a.negativeKey) || Input::KeyReleased(a.negativeKey) ||
                       Input::KeyPressed(a.positiveKey) || Input::KeyReleased(a.positiveKey);
        if (changed) Input::SetAxis(a.axis, "keys", KeyPair(a.negativeKey, a.positiveKey));
    }
}

void DriveControls::GamepadJoysticks(bool toolMode) {
    for (const ArmAxis& a : kArm) Input::SetAxis(a.axis, "gamepad", toolMode ? Input::Axis(a.padAxis) : 0.0f);
}

void DriveControls::DriveExcavator(CarController& car) {
    // Only changes are written, so the on-screen buttons keep working between them.
    float x = std::clamp(KeyPair("left", "right") + KeyPair("a", "d") + Input::Axis("PadLeftX"), -1.0f, 1.0f);
    float y = std::clamp(KeyPair("down", "up") + KeyPair("s", "w") + PadThrottle(), -1.0f, 1.0f);
    bool stop = Input::KeyHeld("space") || Input::KeyHeld("pad a");
    if (x != keyX_) car.inputs.xAxis = x;
    if (y != keyY_) car.inputs.yAxis = y;
    if (stop != keyBrake_) car.inputs.BreakPress = stop;
    keyX_ = x;
    keyY_ = y;
    keyBrake_ = stop;
}

void DriveControls::ModeSwitch() {
    LevelFlow* m = LevelFlow::current.Get();
    if (!m) return;
    if ((Input::KeyPressed("m") || Input::KeyPressed("pad y")) && ExcavatorControlsShown(*m) && !m->Paused()) {
        m->ExxcavatorControlChange();
    }
}

void DriveControls::DumperBed() {
    LevelFlow* m = LevelFlow::current.Get();
    const engine::SceneObject* bed = m ? m->ControlSet(LevelFlow::Controls::DumperTool) : nullptr;
    bool shown = bed && bed->ActiveInHierarchy();
    bool up = shown && (Input::KeyHeld("t") || Input::KeyHeld("pad lb"));
    bool down = shown && (Input::KeyHeld("g") || Input::KeyHeld("pad rb"));
    if (m && up != dumpUp_) m->DumperControlUp(up);
    if (m && down != dumpDown_) m->DumperControldwon(down);
    dumpUp_ = up;
    dumpDown_ = down;
}

void DriveControls::Update() {
    KeyboardJoysticks();
    ModeSwitch();
    DumperBed();
    if (engine::Slider* s = blade.Get(); s && s->sceneObject().ActiveInHierarchy()) {
        // The blade's angle turns its front down into the ground as it grows: raising is the
        // smaller angle.
        float direction = KeyPair("r", "f") + KeyPair("pad up", "pad down");
        if (direction != 0.0f) s->SetValue(s->Value() + std::clamp(direction, -1.0f, 1.0f) * bladeRate * engine::Time::DeltaTime());
    }

    engine::SceneObject* player = engine::World::Get().FindWithTag("Player");
    LevelFlow* manager = LevelFlow::current.Get();
    bool playing = player && engine::Time::GameSpeed() > 0.0f && !(manager && manager->Paused());
    if (playing) {
        // The keys and the sticks drive: the menus' focus and ring stand aside.
        engine::Gamepad::ClaimSticks();
        engine::ButtonKeys::ClaimKeys();
    }

    auto* car = player ? player->GetComponent<CarController>() : nullptr;
    bool toolMode = car && manager && !manager->DriveMode() && playing;
    GamepadJoysticks(toolMode);
    Help(car != nullptr, toolMode);
    if (car) {
        if (!toolMode) DriveExcavator(*car);
        return;
    }
    auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr;
    if (!vehicle) return;
    float padX = Input::Axis("PadLeftX");
    engine::DriveKeys keys;
    keys.forward = Input::KeyHeld("up") || Input::KeyHeld("w");
    keys.back = Input::KeyHeld("down") || Input::KeyHeld("s");
    keys.left = Input::KeyHeld("left") || Input::KeyHeld("a") || padX < -0.5f;
    keys.right = Input::KeyHeld("right") || Input::KeyHeld("d") || padX > 0.5f;
    keys.brake = Input::KeyHeld("space") || Input::KeyHeld("pad a");
    vehicle->SetKeys(keys);
    vehicle->SetThrottle(PadThrottle());
}

// Nothing stays deflected by keys or pad once the level's controls are gone.
void DriveControls::OnDisable() {
    engine::KeyHelp::Remove(kHelpSection);
    for (const ArmAxis& a : kArm) {
        Input::SetAxis(a.axis, "keys", 0.0f);
        Input::SetAxis(a.axis, "gamepad", 0.0f);
    }
}

}  // namespace game
