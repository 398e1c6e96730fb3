#include "OnScreenJoystick.h"

#include "UiRect.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace engine {

void OnScreenJoystick::OnPointerPress(const PointerEvent& event) { OnPointerDrag(event); }

void OnScreenJoystick::OnPointerDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    RectSpace space = UiRect::SpaceOf(sceneObject());
    glm::vec2 local;
    glm::vec2 half = space.Size() * 0.5f;
    if (!space.ToLocal(event.position, local) || half.x <= 0 || half.y <= 0) return;
    glm::vec2 v = (local - (space.min + space.max) * 0.5f) / half;
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    fingerPoint_ = event.position;
    Publish(v);
}

void OnScreenJoystick::OnPointerRelease(const PointerEvent&) { Publish(glm::vec2(0.0f)); }

// Only a deflected stick lets go: a stick that was never touched leaves the axes to others.
void OnScreenJoystick::OnDisable() {
    if (value_ != glm::vec2(0.0f)) Publish(glm::vec2(0.0f));
}

void OnScreenJoystick::Publish(glm::vec2 value) {
    value_ = value;
    // Each stick is a source of its own, so two sticks (or a stick and the keys) on one
    // axis add up instead of overwriting each other.
    std::string source = "stick" + std::to_string(HandleIndex());
    auto& input = world().Part<Input>();
    input.SetAxis(horizontalAxis, source, value.x);
    input.SetAxis(verticalAxis, source, value.y);
    if (UiRect* knob = handle.Get()) {
        RectSpace space = UiRect::SpaceOf(sceneObject());
        knob->offset = value * space.Size() * 0.5f * handleRange;
    }
}

}  // namespace engine
