#pragma once
// Hands the on-screen drive buttons and the keyboard to whichever machine is tagged "Player"
// now (the relay levels change it), and moves the blade slider from the keyboard.
#include "platform/core/Component.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Slider.h"

namespace content {

class DriveControls : public engine::Component {
public:
    engine::Ref<engine::HoldButton> gas;
    engine::Ref<engine::HoldButton> reverse;
    engine::Ref<engine::HoldButton> brake;
    engine::Ref<engine::HoldButton> left;
    engine::Ref<engine::HoldButton> right;
    engine::Ref<engine::Slider> blade;
    float bladeRate = 30.0f;  // degrees per second while R or F is held

    void Update() override;
};

}  // namespace content
