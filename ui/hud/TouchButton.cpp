/*
 * Turns the frame's touches into down, drag and up events for the button they hit. Update tests
 * touches against the first object under them and passes the matching ones to Fire, which keeps
 * pressed_ in step. OnDisable reads pressed_ to send the up event that a button switched off in
 * mid-press would otherwise miss.
 */
#include "TouchButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UserInterface.h"

namespace game {

void TouchButton::OnStart() {
    image = GetComponent<engine::Picture>();
    if (!image) image = sceneObject().AddComponent<engine::Picture>();
    eventData = engine::PointerEvent{};
    raycastResults.clear();
}

bool TouchButton::HitTest(glm::vec2 screenPosition, const std::string& objectName) {
    eventData.position = screenPosition;
    raycastResults.clear();
    for (engine::SceneObject* hit : world().Part<engine::UserInterface>().HitTestAllThisFrame(screenPosition)) {
        raycastResults.emplace_back(hit);
    }
    if (raycastResults.empty()) return false;
    // Only the first hit counts, and by name: an object with another name in front of the button
    // takes the touch.
    engine::SceneObject* top = raycastResults.front().Get();
    return top && top->name == objectName;
}

void TouchButton::Fire(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            pressed_ = true;
            onTouchDown.Invoke();
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A finger that slides onto the button counts as pressing it, even with no Began here.
            pressed_ = true;
            onTouchDrag.Invoke();
            break;
        case engine::TouchPhase::Ended:
            pressed_ = false;
            onTouchUp.Invoke();
            break;
    }
}

void TouchButton::Update() {
    const auto& touches = world().Part<engine::Input>().Touches();
    if (touches.empty()) return;
    const std::string& name = sceneObject().name;
    if (touches.size() == 1) {
        const engine::Touch& touch = touches.front();
        if (HitTest(touch.position, name)) {
            Fire(touch.phase);
        } else {
            // A lone finger that slid off releases the button without waiting for its Ended phase.
            pressed_ = false;
            onTouchUp.Invoke();
        }
        return;
    }
    // Copied: a listener may change what is on the screen.
    auto all = touches;
    for (const engine::Touch& touch : all) {
        if (HitTest(touch.position, name)) Fire(touch.phase);
    }
}

void TouchButton::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    onTouchUp.Invoke();
}

}  // namespace game
