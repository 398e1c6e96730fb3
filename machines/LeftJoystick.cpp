/*
 * Keeps the stick's picture under the finger and reports the walking direction. The two are
 * separate: dragging updates inputVector and the picture, while GetInputDirection reads the
 * on-screen stick found in OnStart.
 */
#include "LeftJoystick.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"

namespace game {

void LeftJoystick::OnStart() {
    engine::SceneObject* bar = world().FindWithTag("MoveBar");
    joystick = bar ? bar->GetComponent<engine::OnScreenJoystick>() : nullptr;
    bgImage = GetComponent<engine::Picture>();
    if (!bgImage) engine::Log::Error("There is no joystick image attached to this script.");
    engine::Transform* first = transform().GetChild(0);
    joystickKnobImage = first ? first->sceneObject().GetComponent<engine::Picture>() : nullptr;
    if (!joystickKnobImage) engine::Log::Error("There is no joystick handle image attached to this script.");
    // Without both pictures the layout stays untouched, and dragging is ignored too.
    if (!bgImage || !joystickKnobImage) return;
    engine::UiRect& rect = engine::UiRect::Of(sceneObject());
    // Anchored to the lower-left corner with the pivot at the picture's lower right, which the
    // drag arithmetic relies on.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {1.0f, 0.0f};
    fourCornersArray = engine::UiRect::SpaceOf(sceneObject()).Corners();
    bgImageStartPosition = rect.offset;
}

glm::vec3 LeftJoystick::GetInputDirection() const {
    engine::OnScreenJoystick* stick = joystick.Get();
    glm::vec2 v = stick ? stick->Value() : glm::vec2(0.0f);
    return {v.x, v.y, 0.0f};
}

void LeftJoystick::OnPointerDrag(const engine::PointerEvent& event) {
    if (!bgImage || !joystickKnobImage) return;
    engine::RectSpace space = engine::UiRect::SpaceOf(sceneObject());
    glm::vec2 local;
    if (!space.ToLocal(event.position, local)) return;
    glm::vec2 size = space.Size();
    // The pivot is the lower-right corner: both parts run −1..1 across the picture.
    inputVector = {2.0f * local.x / size.x + 1.0f, 2.0f * local.y / size.y - 1.0f, 0.0f};
    // Kept unclipped for the rim test below: (1.2, 0.9) has length 1.5 and is clipped to (0.8,
    // 0.6).
    unNormalizedInput = inputVector;
    if (glm::length(inputVector) > 1.0f) inputVector = glm::normalize(inputVector);
    float distance = static_cast<float>(joystickHandleDistance);
    // With a 200-wide picture and a distance of 4, the knob moves at most 50 from its rest.
    engine::UiRect::Of(joystickKnobImage->sceneObject()).offset = {
        inputVector.x * size.x / distance, inputVector.y * size.y / distance};
    // The lengths differ only when the finger is past the rim.
    if (!joystickStaysInFixedPosition && glm::length(unNormalizedInput) > glm::length(inputVector)) {
        engine::UiRect& rect = engine::UiRect::Of(sceneObject());
        glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
        glm::vec2 at = rect.offset;
        // The offset is the picture's right edge, so a 200-wide picture on a 1280-wide screen
        // stays between 200 and 640. The inner max keeps the upper bound from falling below the
        // lower, which clamp requires.
        at.x = std::clamp(at.x + event.delta.x, size.x, std::max(size.x, std::floor(screen.x / 2.0f)));
        at.y = std::clamp(at.y + event.delta.y, 0.0f, std::max(0.0f, screen.y - size.y));
        rect.offset = at;
    }
}

void LeftJoystick::OnPointerRelease(const engine::PointerEvent&) {
    // The knob recentres, but the background stays where it was dragged.
    inputVector = glm::vec3(0.0f);
    if (engine::Picture* knob = joystickKnobImage.Get()) engine::UiRect::Of(knob->sceneObject()).offset = {0, 0};
}

}  // namespace game
