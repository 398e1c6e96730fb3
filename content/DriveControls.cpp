/*
 * Polls the keyboard once a frame and passes it on in three steps: joystick axes, blade slider,
 * drive keys. The first two run before the player is looked up, so they work without a vehicle.
 */
#include "DriveControls.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

void DriveControls::KeyboardJoysticks() {
    using engine::Input;
    struct KeyAxis {
        const char* axis;
        const char* negative;
        const char* positive;
    };
    static const KeyAxis kAxes[] = {{"Vertical1", "k", "i"},
                                    {"Horizontal1", "j", "l"},
                                    {"Vertical3", "keypad 5", "keypad 8"},
                                    {"Horizontal3", "keypad 4", "keypad 6"}};
    for (const KeyAxis& a : kAxes) {
        bool changed = Input::GetKeyDown(a.negative) || Input::GetKeyUp(a.negative) || Input::GetKeyDown(a.positive) ||
                       Input::GetKeyUp(a.positive);
        if (!changed) continue;
        // Both keys held cancel out: with "i" and "k" down the axis is 1 - 1 = 0, and letting "k"
        // go publishes 1 again.
        Input::SetAxis(a.axis, static_cast<float>(Input::GetKey(a.positive)) - static_cast<float>(Input::GetKey(a.negative)));
    }
}

void DriveControls::Update() {
    using engine::Input;
    KeyboardJoysticks();
    // A hidden slider is not moved, so R and F act only while the blade control is on screen.
    if (engine::Slider* s = blade.Get(); s && s->sceneObject().ActiveInHierarchy()) {
        float direction = static_cast<float>(Input::GetKey("r")) - static_cast<float>(Input::GetKey("f"));
        // Scaled by the frame time: at 60 frames a second one frame moves it by 30 / 60 = 0.5.
        if (direction != 0.0f) s->SetValue(s->Value() + direction * bladeRate * engine::Time::DeltaTime());
    }
    engine::SceneObject* player = engine::World::Get().FindWithTag("Player");
    auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr;
    if (!vehicle) return;
    // Filled afresh each frame, so a released key goes back to false.
    engine::DriveKeys keys;
    keys.forward = Input::GetKey("up") || Input::GetKey("w");
    keys.back = Input::GetKey("down") || Input::GetKey("s");
    keys.left = Input::GetKey("left") || Input::GetKey("a");
    keys.right = Input::GetKey("right") || Input::GetKey("d");
    keys.brake = Input::GetKey("space");
    vehicle->SetKeys(keys);
}

}  // namespace content
