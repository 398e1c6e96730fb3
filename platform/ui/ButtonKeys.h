#pragma once
// The keyboard and a game controller's buttons working the on-screen buttons, for players
// without a mouse or a touch screen:
// - a focus: Tab and Shift+Tab move it to the next and previous button in reading order (rows
//   from the top, each from the left), the arrows and the pad's d-pad to the nearest button
//   that way; Enter, Space and the pad's A press the focused one. The focus goes only to
//   buttons a finger could reach at their centre, so a covered or hidden button is never
//   focused, and a press is a tap there, through the same hit testing as a touch. It shows
//   from the first key that moves it until the mouse moves or a new scene loads.
// - Back (Esc, a phone's back key, the pad's B) presses the topmost reachable button marked
//   `backKey`; Start (the pad's Start) the topmost marked `startKey`.
// Game code that reads these keys for itself (a machine driven from the keyboard) claims them
// for the frame; the focus then stands aside and Enter and Space do nothing here.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/World.h"

namespace engine {

class Button;
class Finger;
class Input;
class SceneObject;
class UserInterface;

// A part of the world; its key step runs in the input stage, after the pointer dispatch.
class ButtonKeys {
public:
    explicit ButtonKeys(World& world);
    ~ButtonKeys();
    ButtonKeys(const ButtonKeys&) = delete;
    ButtonKeys& operator=(const ButtonKeys&) = delete;

    // Call every frame in which the keys drive something else (taken at the next input step).
    void ClaimKeys() { claimed_ = true; }

    // The focused button while the focus shows, else null.
    SceneObject* Focused() const { return shown_ ? focused_.Get() : nullptr; }
    // Its rectangle's corners on the screen (bottom-left, top-left, top-right, bottom-right).
    std::optional<std::array<glm::vec2, 4>> FocusedCorners() const;

    // True in a frame whose Back press found no button to press (the game may answer it
    // itself, as the main menu does with its exit prompt).
    bool BackUnanswered() const { return backUnanswered_; }

private:
    void Step();
    void Move(int step, std::optional<glm::vec2> direction);
    void Press(Button& button);
    bool AnyPressed(std::initializer_list<const char*> keys) const;

    World& world_;
    UserInterface& ui_;
    Input& input_;
    Finger& finger_;
    World::SystemId system_;
    Ref<SceneObject> focused_;
    bool shown_ = false;
    bool claimed_ = false;  // claimed during the frame that just ran
    bool backUnanswered_ = false;
    std::string scene_;  // the scene the focus belongs to
};

}  // namespace engine
