#pragma once
// The worker's on-screen joystick adapter: reads the on-screen stick tagged "MoveBar" for the
// walking direction, and keeps the stick's own picture (background and knob) under the finger,
// the background following a finger that goes past its rim.
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class LeftJoystick : public engine::Component,
                     public engine::PointerPressHandler,
                     public engine::PointerDragHandler,
                     public engine::PointerReleaseHandler {
public:
    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    engine::Ref<engine::Picture> bgImage;
    engine::Ref<engine::Picture> joystickKnobImage;
    glm::vec3 inputVector{0.0f};
    glm::vec3 unNormalizedInput{0.0f};
    std::array<glm::vec2, 4> fourCornersArray{};
    glm::vec2 bgImageStartPosition{0.0f};
    engine::Ref<engine::OnScreenJoystick> joystick;

    void OnStart() override;
    // (horizontal, vertical, 0) of the stick.
    glm::vec3 GetInputDirection() const;

    void OnPointerPress(const engine::PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerRelease(const engine::PointerEvent& event) override;
};

}  // namespace game
