#pragma once
// Hands the keyboard to whichever machine is tagged "Player" now (the relay levels change it;
// the HUD's drive buttons find it themselves), moves the blade slider from the keyboard, and puts the arm
// joysticks' axes on keys.
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace content {

class DriveControls : public engine::Component {
public:
    engine::Ref<engine::Slider> blade;
    float bladeRate = 30.0f;  // degrees per second while R or F is held

    void Update() override;

private:
    // The arm joysticks on the keyboard: I/K/J/L and the keypad's 8/5/4/6 publish the same
    // named axes the on-screen sticks do, only when a key changes, so a stick in use wins.
    void KeyboardJoysticks();
};

}  // namespace content
