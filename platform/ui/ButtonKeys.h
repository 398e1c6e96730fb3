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
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

class ButtonKeys {
public:
    // Call every frame in which the keys drive something else (taken at the next input step).
    static void ClaimKeys();

    // The focused button while the focus shows, else null.
    static SceneObject* Focused();
    // Its rectangle's corners on the screen (bottom-left, top-left, top-right, bottom-right).
    static std::optional<std::array<glm::vec2, 4>> FocusedCorners();

    // True in a frame whose Back press found no button to press (the game may answer it
    // itself, as the main menu does with its exit prompt).
    static bool BackUnanswered();

    // Hooks the key step into the frame, after the pointer dispatch.
    static void EnsureInstalled();
};

}  // namespace engine
