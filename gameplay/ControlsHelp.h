#pragma once
// Keeps the F1 help's lines to what the level responds to at the moment: the drive keys while
// a machine can be driven (the walk keys while the worker is on foot), the blade keys while the
// blade slider is shown, the fork keys while the forklift works, the arm keys while an arm
// joystick is, nothing while the game stands still.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace game {

class ControlsHelp : public engine::Component {
public:
    static constexpr const char* kSection = "level";

    engine::Ref<engine::Slider> blade;

    void Update() override;
    void OnDisable() override;

private:
    uint8_t Responding() const;
    bool listed_ = false;  // the section holds the lines for shown_
    uint8_t shown_ = 0;
};

}  // namespace game
