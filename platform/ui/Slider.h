#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rectangle (left is the minimum). It keeps its fill and handle rectangles at the value.
#include "Control.h"
#include "Listeners.h"
#include "PointerEvents.h"
#include "platform/core/Object.h"

namespace engine {

class UiRect;

class Slider : public Control, public PointerPressHandler, public PointerDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Listeners<float> onValueChanged;
    Ref<UiRect> fillRect;    // anchored from the left up to the value
    Ref<UiRect> handleRect;  // anchored at the value

    // Always within the current range (rounded with whole numbers).
    float Value() const;
    // Clamps; the listeners run when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void LateUpdate() override;

private:
    float Clamp(float value) const;
    void FollowPointer(const PointerEvent& event);
    void PlaceVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
