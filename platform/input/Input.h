#pragma once
// Keys, axes and touches, as read by the game during a frame. Events fed by the window
// code, replays and tests are queued and taken at the input step of the next frame.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"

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

    // A part of the world: its input step runs in the world's input stage.
    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Key names are plain lower-case words: "a", "space", "left", "f9", "escape", "tab".
    bool KeyHeld(std::string_view name) const;      // held
    bool KeyPressed(std::string_view name) const;   // went down this frame
    bool KeyReleased(std::string_view name) const;  // went up this frame
    // Every key that went down (up) this frame, by name in name order (a recorder's view).
    std::vector<std::string> KeysPressed() const;
    std::vector<std::string> KeysReleased() const;

    // "Horizontal" (left/a −1, right/d +1) and "Vertical" (down/s −1, up/w +1) come from the
    // keys. Every axis is the sum of what its sources last set (an on-screen stick, the
    // keyboard, a gamepad, a script), clamped to −1..1, so one source letting go leaves the
    // others' values standing.
    float Axis(std::string_view name) const;
    void SetAxis(const std::string& name, float value);  // the source "script"
    void SetAxis(const std::string& name, const std::string& source, float value);
    // The axes any source has set, by name (for the help and the gamepad's feed).
    std::vector<std::string> AxisNames() const;

    // Fingers that are down, or went up this frame (phase Ended), in the order they went down.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }

    // The feed. Takes effect at the next frame's input step.
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    void PointerDown(int fingerId, glm::vec2 position);
    void PointerMove(int fingerId, glm::vec2 position);
    void PointerUp(int fingerId, glm::vec2 position);

    // The pointer changes taken at this frame's input step, in order (the UI dispatches them).
    const std::vector<PointerChange>& PointerChangesThisFrame() const { return changes_; }

private:
    struct Event {
        enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
        Kind kind;
        std::string key;
        int fingerId = 0;
        glm::vec2 position{0.0f};
    };
    void Step();
    Touch* FindTouch(int fingerId);
    float KeyAxis(std::string_view name) const;

    World& world_;
    World::SystemId system_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> down_;
    std::set<std::string, std::less<>> up_;
    // axis name → source → value
    std::map<std::string, std::map<std::string, float>, std::less<>> axes_;
    std::vector<Touch> touches_;
    std::vector<PointerChange> changes_;
    std::vector<Event> queue_;
};

}  // namespace engine
