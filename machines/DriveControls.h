#pragma once
// Hands the keyboard and a gamepad to whichever machine is tagged "Player" now (the relay
// levels change it; the HUD's drive buttons find it themselves): the wheeled machines' keys go
// to their vehicle service, the excavator's to its own controller; the blade slider and the dumper
// bed follow keys and pad buttons, and the arm joysticks' named axes get a keyboard and a
// gamepad source.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace game {

class DriveControls : public engine::Component {
public:
    engine::Ref<engine::Slider> blade;
    float bladeRate = 30.0f;  // degrees per second while R or F is held

    void Update() override;
    void OnDisable() override;

    static constexpr const char* kHelpSection = "machine tools";

private:
    void KeyboardJoysticks();
    void GamepadJoysticks(bool toolMode);
    void DriveExcavator(class CarController& car);
    void ModeSwitch();
    void DumperBed();
    // The keys and pad buttons that work now, for the F1 help.
    void Help(bool excavator, bool toolMode);

    // The excavator's inputs as the keys and the pad last set them, so buttons still work
    // between changes.
    float keyX_ = 0.0f;
    float keyY_ = 0.0f;
    bool keyBrake_ = false;
    bool dumpUp_ = false;
    bool dumpDown_ = false;
};

}  // namespace game
