/*
 * Reads keyboard and gamepad once per update and routes them to the arm axes, the level manager,
 * the blade slider and the tagged player's machine. Arm keys, the mode switch, the bed and the
 * blade are handled first, whoever the player is. Then the player is looked up: one with a
 * CarController takes the excavator path and ends the update there, another gets held keys and
 * throttle through its VehicleController. The key and dump members remember the last state, so the
 * car and the manager hear only about changes.
 */
#include "DriveControls.h"

#include <algorithm>

#include "CarController.h"
#include "LevelFlow.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

using engine::Input;

// Yields -1, 0 or 1; holding both keys cancels out to 0.
float KeyPair(const Input& input, const char* negative, const char* positive) {
    return static_cast<float>(input.KeyHeld(positive)) - static_cast<float>(input.KeyHeld(negative));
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

// Triggers and left stick add up before the clamp: right trigger 1 with stick 0.5 gives 1.5, which
// becomes 1.
float PadThrottle(const Input& input) {
    return std::clamp(input.Axis("PadTriggerR") - input.Axis("PadTriggerL") + input.Axis("PadLeftY"), -1.0f,
                      1.0f);
}

bool ExcavatorControlsShown(const LevelFlow& m) {
    const engine::SceneObject* tools = m.ControlSet(LevelFlow::Controls::ExxcavatorAllTools);
    return tools && tools->ActiveInHierarchy();
}

}  // namespace

void DriveControls::Help(bool excavator, bool toolMode) {
    std::vector<std::string> lines;
    LevelFlow* m = LevelFlow::current.In(world());
    // With no manager in the world this is false, so the help then lists only the pad's menu
    // lines.
    bool playing = m && !m->Paused() && world().time().GameSpeed() > 0.0f;
    const engine::SceneObject* bed = m ? m->ControlSet(LevelFlow::Controls::DumperTool) : nullptr;
    if (playing && excavator && m && ExcavatorControlsShown(*m)) lines.emplace_back("M   excavator: drive / dig");
    if (playing && bed && bed->ActiveInHierarchy()) lines.emplace_back("T / G   tip / lower the bed");
    if (world().Part<engine::Gamepad>().IsConnected()) {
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
    world().Part<engine::KeyHelp>().Set(kHelpSection, std::move(lines));
}

void DriveControls::KeyboardJoysticks() {
    auto& input = world().Part<Input>();
    for (const ArmAxis& a : kArm) {
        bool changed = input.KeyPressed(a.negativeKey) || input.KeyReleased(a.negativeKey) ||
                       input.KeyPressed(a.positiveKey) || input.KeyReleased(a.positiveKey);
        // Writes only on a press or release, recomputed from both keys: letting go of i while k is
        // still down gives -1, not 0.
        if (changed) input.SetAxis(a.axis, "keys", KeyPair(input, a.negativeKey, a.positiveKey));
    }
}

void DriveControls::GamepadJoysticks(bool toolMode) {
    auto& input = world().Part<Input>();
    // Written on every call, with 0 outside tool mode, so that stick movement used for driving
    // does not also move the arm.
    for (const ArmAxis& a : kArm) input.SetAxis(a.axis, "gamepad", toolMode ? input.Axis(a.padAxis) : 0.0f);
}

void DriveControls::DriveExcavator(CarController& car) {
    auto& input = world().Part<Input>();
    // Only changes are written, so the on-screen buttons keep working between them.
    float x = std::clamp(KeyPair(input, "left", "right") + KeyPair(input, "a", "d") + input.Axis("PadLeftX"), -1.0f, 1.0f);
    float y = std::clamp(KeyPair(input, "down", "up") + KeyPair(input, "s", "w") + PadThrottle(input), -1.0f, 1.0f);
    bool stop = input.KeyHeld("space") || input.KeyHeld("pad a");
    // Compared with the last key and pad reading, not with the car's current value: an unchanged 0
    // leaves a button's setting in place.
    if (x != keyX_) car.inputs.xAxis = x;
    if (y != keyY_) car.inputs.yAxis = y;
    if (stop != keyBrake_) car.inputs.BreakPress = stop;
    keyX_ = x;
    keyY_ = y;
    keyBrake_ = stop;
}

void DriveControls::ModeSwitch() {
    auto& input = world().Part<Input>();
    LevelFlow* m = LevelFlow::current.In(world());
    if (!m) return;
    if ((input.KeyPressed("m") || input.KeyPressed("pad y")) && ExcavatorControlsShown(*m) && !m->Paused()) {
        m->ExxcavatorControlChange();
    }
}

void DriveControls::DumperBed() {
    auto& input = world().Part<Input>();
    LevelFlow* m = LevelFlow::current.In(world());
    const engine::SceneObject* bed = m ? m->ControlSet(LevelFlow::Controls::DumperTool) : nullptr;
    // A hidden bed reads as both keys released, so hiding it while T is held still sends the
    // manager a final false.
    bool shown = bed && bed->ActiveInHierarchy();
    bool up = shown && (input.KeyHeld("t") || input.KeyHeld("pad lb"));
    bool down = shown && (input.KeyHeld("g") || input.KeyHeld("pad rb"));
    if (m && up != dumpUp_) m->DumperControlUp(up);
    if (m && down != dumpDown_) m->DumperControldwon(down);
    dumpUp_ = up;
    dumpDown_ = down;
}

void DriveControls::Update() {
    auto& input = world().Part<Input>();
    KeyboardJoysticks();
    ModeSwitch();
    DumperBed();
    if (engine::Slider* s = blade.Get(); s && s->sceneObject().ActiveInHierarchy()) {
        // The blade's angle turns its front down into the ground as it grows: raising is the
        // smaller angle.
        float direction = KeyPair(input, "r", "f") + KeyPair(input, "pad up", "pad down");
        // Two sources pushing the same way add to -2 or 2 and are clamped, so R with pad up moves
        // no faster than R alone: 0.6 at 30 per second over 0.02 s.
        if (direction != 0.0f) s->SetValue(s->Value() + std::clamp(direction, -1.0f, 1.0f) * bladeRate * world().time().DeltaTime());
    }

    engine::SceneObject* player = world().FindWithTag("Player");
    LevelFlow* manager = LevelFlow::current.In(world());
    bool playing = player && world().time().GameSpeed() > 0.0f && !(manager && manager->Paused());
    if (playing) {
        // The keys and the sticks drive: the menus' focus and ring stand aside.
        world().Part<engine::Gamepad>().ClaimSticks();
        world().Part<engine::ButtonKeys>().ClaimKeys();
    }

    auto* car = player ? player->GetComponent<CarController>() : nullptr;
    // Only an excavator whose manager is out of drive mode, during play, hands the sticks to the
    // arm.
    bool toolMode = car && manager && !manager->DriveMode() && playing;
    // Runs even without a player, because the pad source must fall back to 0 when tool mode ends.
    GamepadJoysticks(toolMode);
    Help(car != nullptr, toolMode);
    if (car) {
        // In tool mode the left stick works boom and swing, so it must not reach the car's
        // steering and throttle too.
        if (!toolMode) DriveExcavator(*car);
        return;
    }
    auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr;
    if (!vehicle) return;
    float padX = input.Axis("PadLeftX");
    engine::DriveKeys keys;
    keys.forward = input.KeyHeld("up") || input.KeyHeld("w");
    keys.back = input.KeyHeld("down") || input.KeyHeld("s");
    // Steering goes to the vehicle as on/off keys, so the stick counts only past half way: -0.4
    // does nothing, -0.6 is left.
    keys.left = input.KeyHeld("left") || input.KeyHeld("a") || padX < -0.5f;
    keys.right = input.KeyHeld("right") || input.KeyHeld("d") || padX > 0.5f;
    keys.brake = input.KeyHeld("space") || input.KeyHeld("pad a");
    vehicle->SetKeys(keys);
    vehicle->SetThrottle(PadThrottle(input));
}

// Nothing stays deflected by keys or pad once the level's controls are gone.
void DriveControls::OnDisable() {
    auto& input = world().Part<Input>();
    world().Part<engine::KeyHelp>().Remove(kHelpSection);
    for (const ArmAxis& a : kArm) {
        // Key axes are written only when a key changes, so one held at this moment would otherwise
        // stay deflected; the pad source needs its own zero.
        input.SetAxis(a.axis, "keys", 0.0f);
        input.SetAxis(a.axis, "gamepad", 0.0f);
    }
}

}  // namespace game
