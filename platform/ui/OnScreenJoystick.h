#pragma once
// A round stick on the screen: pressing and dragging inside its rectangle deflects it, −1..1 on
// each axis from the centre, and it publishes the two values as named input axes. Releasing it
// (or disabling it) centres it and sets both axes to 0.
#include <string>

#include <glm/glm.hpp>

#include "Control.h"
#include "PointerEvents.h"
#include "platform/core/Object.h"

namespace engine {

class UiRect;

class OnScreenJoystick : public Control,
                         public PointerPressHandler,
                         public PointerDragHandler,
                         public PointerReleaseHandler {
public:
    std::string horizontalAxis = "Horizontal1";
    std::string verticalAxis = "Vertical1";
    Ref<UiRect> handle;  // the knob, anchored at the centre, moved with the deflection
    float handleRange = 1.0f;   // how far the knob travels, as a fraction of the radius

    glm::vec2 Value() const { return value_; }
    // The screen point the finger deflecting it was last at (a recorder's view).
    glm::vec2 FingerPoint() const { return fingerPoint_; }

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Publish(glm::vec2 value);
    glm::vec2 value_{0.0f};
    glm::vec2 fingerPoint_{0.0f};
};

}  // namespace engine
