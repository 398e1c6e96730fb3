/*
 * Turns a touch on a control into pointer events for the input, once a raycast shows that the
 * touch would reach it. Spot does the checking, and Tap and Press send nothing when it fails.
 * Press records the finger in down_, which Move updates and Lift clears; a tap is complete in one
 * call and leaves no record.
 */
#include "Finger.h"

#include "UiRect.h"
#include "UserInterface.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

// Climbs from the hit object to the root, so a hit on a label inside a button counts as the
// button. A null hit gives false.
bool Within(const SceneObject* hit, const SceneObject& control) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
        if (&t->sceneObject() == &control) return true;
    }
    return false;
}

}  // namespace

Finger::Finger(World& world) : ui_(world.Part<UserInterface>()), input_(world.Part<Input>()) {}

std::optional<glm::vec2> Finger::Spot(const SceneObject& control, std::string* whyNot, glm::vec2 at) const {
    auto fail = [&](const std::string& reason) -> std::optional<glm::vec2> {
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    if (control.IsDestroyed() || !control.ActiveInHierarchy()) return fail("it is not shown");
    RectSpace space = UiRect::SpaceOf(control);
    glm::vec2 local;
    glm::vec2 size = space.Size();
    // ToLocal fails when the transform cannot be inverted, as when a scale of zero flattens the
    // control; only its result matters here, not local.
    if (size.x <= 0.0f || size.y <= 0.0f || !space.ToLocal(space.ToScreen({0, 0}), local)) {
        return fail("it has no size on the screen");
    }
    glm::vec2 point = DrawnAt(control, at);
    glm::vec2 screen = ui_.ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return fail("it is off the screen");
    SceneObject* hit = ui_.Raycast(point);
    if (!Within(hit, control)) {
        return fail(hit ? "it is covered by " + hit->name : "nothing there catches a touch");
    }
    return point;
}

glm::vec2 Finger::DrawnAt(const SceneObject& control, glm::vec2 at) {
    RectSpace space = UiRect::SpaceOf(control);
    // Measured from the corner, because the local origin need not be the centre: with min (0, 0)
    // and size (100, 40), the place (0.5, 0.5) is local (50, 20).
    return space.ToScreen(space.min + at * space.Size());
}

bool Finger::Tap(const SceneObject& control, int fingerId, std::string* whyNot, glm::vec2 at) {
    auto spot = Spot(control, whyNot, at);
    if (!spot) return false;
    input_.PointerDown(fingerId, *spot);
    input_.PointerUp(fingerId, *spot);
    return true;
}

bool Finger::Press(const SceneObject& control, int fingerId, std::string* whyNot) {
    auto spot = Spot(control, whyNot);
    if (!spot) return false;
    input_.PointerDown(fingerId, *spot);
    down_[fingerId] = *spot;
    return true;
}

void Finger::Move(int fingerId, glm::vec2 point) {
    auto it = down_.find(fingerId);
    // Only a finger put down by Press can be dragged; other numbers are ignored.
    if (it == down_.end()) return;
    input_.PointerMove(fingerId, point);
    it->second = point;
}

void Finger::Lift(int fingerId) {
    auto it = down_.find(fingerId);
    if (it == down_.end()) return;
    input_.PointerUp(fingerId, it->second);
    // Forgotten once lifted, so a second Lift sends no second up.
    down_.erase(it);
}

}  // namespace engine
