#pragma once
// A finger put on a control where a player would touch it: the centre of the control's
// rectangle as it is drawn. What it reaches is decided by the same hit testing as a real
// touch, so a control that is inactive, squashed flat, off the screen or under another one
// cannot be touched this way. Scripts and tests press controls only through here.
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Input;
class SceneObject;
class UserInterface;
class World;

// A part of the world: its fingers touch that world's screen.
class Finger {
public:
    explicit Finger(World& world);

    // A finger number no one else in this world uses (the window counts from 0, the mouse is
    // -1; these start far above).
    int NewId() { return next_++; }

    static constexpr glm::vec2 kCentre{0.5f, 0.5f};

    // The screen point a finger on the control lands on (`at` is the place within its
    // rectangle, 0..1 from the bottom-left), when a touch there reaches the control (it or
    // one of its children is the topmost hit); otherwise nothing, and why.
    std::optional<glm::vec2> Spot(const SceneObject& control, std::string* whyNot = nullptr,
                                  glm::vec2 at = kCentre) const;

    // The screen point of that place within the control's rectangle as drawn, reachable or not.
    static glm::vec2 DrawnAt(const SceneObject& control, glm::vec2 at = kCentre);

    // Down (and for a tap, up) at the control's spot, taken at the next input step (a tap's
    // up lands a frame after its down, as a real one does). False, with nothing sent, when
    // the control cannot be reached.
    bool Tap(const SceneObject& control, int fingerId, std::string* whyNot = nullptr, glm::vec2 at = kCentre);
    bool Press(const SceneObject& control, int fingerId, std::string* whyNot = nullptr);
    // Drags a finger that is down to a screen point (where it is lifted from then on).
    void Move(int fingerId, glm::vec2 point);
    // Lifts the finger where it went down, or where it was last moved to.
    void Lift(int fingerId);

private:
    UserInterface& ui_;
    Input& input_;
    std::map<int, glm::vec2> down_;  // where each finger went down, so it is lifted there
    int next_ = 1000;
};

}  // namespace engine
