/*
 * Keeps a number within a range and shows it by moving anchors. Pointer presses and drags become a
 * fraction of the width and go through SetValue, like changes from code, so both clamp, place the
 * visuals and notify alike.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "UiRect.h"
#include "platform/core/SceneObject.h"

namespace engine {

float Slider::Clamp(float value) const {
    // The range may run backwards, and std::clamp needs its lower bound first.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::Value() const { return Clamp(value_); }

void Slider::SetValue(float value) {
    float before = Value();
    SetValueWithoutNotify(value);
    // Readings are compared, not raw input: with whole numbers, going from 2 to 2.2 still reads 2
    // and notifies nobody.
    if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    PlaceVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return (Value() - minValue) / (maxValue - minValue);
}

void Slider::OnPointerPress(const PointerEvent& event) { FollowPointer(event); }
void Slider::OnPointerDrag(const PointerEvent& event) { FollowPointer(event); }

// The range may change under a set value; keep the bar and knob where the value reads.
void Slider::LateUpdate() { PlaceVisuals(); }

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsInteractable()) return;
    RectSpace space = UiRect::SpaceOf(sceneObject());
    glm::vec2 local;
    if (!space.ToLocal(event.position, local) || space.Size().x <= 0) return;
    float t = std::clamp((local.x - space.min.x) / space.Size().x, 0.0f, 1.0f);
    // A range from 10 down to 0 gives 7.5 a quarter of the way along.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::PlaceVisuals() {
    float t = NormalizedValue();
    if (UiRect* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (UiRect* knob = handleRect.Get()) {
        knob->anchorMin.x = t;
        knob->anchorMax.x = t;
    }
}

}  // namespace engine
