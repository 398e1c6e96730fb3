#pragma once
// Keys, axes and touches, as read by the game during a frame. Events fed by the window
// code, replays and tests are queued and taken at the input step of the next frame.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// One pointer change taken this frame; a move of a finger that is not down is a hover.
struct PointerChange {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

class Input {
public:
    static constexpr int kMouseFinger = -1;

    // Key names are plain lower-case words: "a", "space", "left", "f9", "escape", "tab".
    static bool KeyHeld(std::string_view name);      // held
    static bool KeyPressed(std::string_view name);  // went down this frame
    static bool KeyReleased(std::string_view name);    // went up this frame
    // Every key that went down (up) this frame, by name in name order (a recorder's view).
    static std::vector<std::string> KeysPressed();
    static std::vector<std::string> KeysReleased();

    // "Horizontal" (left/a −1, right/d +1) and "Vertical" (down/s −1, up/w +1) come from the
    // keys. Every axis is the sum of what its sources last set (an on-screen stick, the
    // keyboard, a gamepad, a script), clamped to −1..1, so one source letting go leaves the
    // others' values standing.
    static float Axis(std::string_view name);
    static void SetAxis(const std::string& name, float value);  // the source "script"
    static void SetAxis(const std::string& name, const std::string& source, float value);
    // The axes any source has set, by name (for the help and the gamepad's feed).
    static std::vector<std::string> AxisNames();

    // Fingers that are down, or went up this frame (phase Ended), in the order they went down.
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    // The feed. Takes effect at the next frame's input step.
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    static void PointerDown(int fingerId, glm::vec2 position);
    static void PointerMove(int fingerId, glm::vec2 position);
    static void PointerUp(int fingerId, glm::vec2 position);

    // The pointer changes taken at this frame's input step, in order (the UI dispatches them).
    static const std::vector<PointerChange>& PointerChangesThisFrame();

    // Hooks the input step into the frame; called by every operation above, so a world reset
    // (which drops systems) also starts input afresh.
    static void EnsureInstalled();
};

}  // namespace engine
