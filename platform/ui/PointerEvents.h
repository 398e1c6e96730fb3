#pragma once
// Pointer events and the interfaces a component implements to get them. A press, click or
// drag goes to the nearest object, from the topmost hit upwards, that has a handler for it,
// and to every such handler on that object. Enter and leave reach every object on the path
// from the hit to its root as the pointer comes onto or leaves it.
#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 delta{0.0f};          // since the pointer's last event
    glm::vec2 pressPosition{0.0f};  // where the press began
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerLeaveHandler {
public:
    virtual ~PointerLeaveHandler() = default;
    virtual void OnPointerLeave(const PointerEvent& event) = 0;
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerPress(const PointerEvent& event) = 0;
};

// Goes to the object that took the press (or, without a press handler, the click), wherever
// the pointer is released.
class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

// Only when press and release land on the same clickable object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Every move of a pressed pointer, to the drag handler found at the press.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
