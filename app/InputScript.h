#pragma once
// Timed input scripts: a JSON list of events, each at a time since the run began (frame time,
// unscaled, so a paused game can still be resumed by a script). A recording made in the window
// is an object that also keeps every frame's measured time, so a replay runs the very frames
// the player did, headless or in the window, and ends in the same place:
//   {"screen": [1280, 720], "frame_us": [16702, 16655, ...], "events": [...]}
// (frame times in whole microseconds, as the window measures them; after the last, a replay
// goes on at the headless 1/60 s or the window's own times). The events:
//   {"t": 2.0, "action": "press", "name": "GasButton"}      a finger down on a control
//   {"t": 6.5, "action": "release", "name": "GasButton"}    ... and up again
//   {"t": 9.0, "action": "tap", "name": "Next"}             a finger down and up ("click" too)
//   {"t": 3.0, "action": "slider", "name": "BladeSlider", "value": 10}   a tap along a slider
//   {"t": 3.0, "action": "axis", "name": "Vertical1", "value": 1}
//   {"t": 1.0, "action": "key_down", "name": "w"}  /  "key_up"
//   {"t": 5.0, "action": "stick", "name": "ArmStick", "x": 40, "y": -12}  a finger on the stick,
//        dragged to that many pixels from its centre; "release" lifts it
//   {"t": 6.0, "action": "view_down", "name": "view", "x": 640, "y": 300}  a finger on the open
//        screen (no control under it: it turns the view) at that pixel; "view_move", "view_up"
//   {"t": 4.0, "action": "operate", "name": "Lucky bag rain"}  the host pushes an operation
// Names are scene-object names of controls. A finger lands at the control's place on the
// screen and goes through the same hit testing as a player's, so a control that is hidden,
// squashed flat or covered gets nothing (the script logs why).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "FrameHook.h"

namespace app {

struct ScriptEvent {
    double t = 0;
    std::string action;
    std::string name;
    float value = 0;
    glm::vec2 offset{0.0f};  // a stick's: pixels from its centre; the view's: the screen pixel
};

struct InputScript {
    std::vector<ScriptEvent> events{};  // in time order
    std::vector<int32_t> frameMicros{};  // empty in a script written by hand
    std::optional<glm::vec2> screen{};  // the screen's size in pixels when it was recorded
};

// A measured frame of that many microseconds, as the frame loop runs it: the window's loop and
// a replay of its recording turn the same whole number into the same frame time.
float FrameSecondsOf(int32_t micros);
constexpr int32_t kMaxFrameMicros = 1'000'000;  // a frame kept is at most a second (the world clamps far below)

// Nothing (with an error line) when the file cannot be read, or it or an event is malformed.
std::optional<InputScript> LoadScript(const std::string& path);
// The same from the file's text; path only names it in the log lines.
std::optional<InputScript> ParseScript(std::string_view text, const std::string& path);
// A script without frame times is written as the plain list of events.
bool SaveScript(const std::string& path, const InputScript& script);
// The file's text as SaveScript writes it.
std::string ScriptText(const InputScript& script);
// The part of a recording from frame `firstFrame` on (frames counted from 1, as the world counts
// them), its events timed from the real time the frame before it ended at: what a run started
// straight at that frame replays.
InputScript FromFrame(const InputScript& whole, long firstFrame, double realTimeBefore);

// Plays a script at the start of every frame, before input is taken.
class ScriptPlayer {
public:
    ScriptPlayer(engine::World& world, InputScript script);
    void Install();
    // Applies one event now; false (with a warning) when no finger can reach its control.
    bool Apply(const ScriptEvent& event);
    // The recorded time of the next frame, taken once a frame before it runs; nothing past
    // the recorded ones (and for a script without them).
    std::optional<int32_t> NextFrameMicros();
    // The same in seconds, or the fixed headless frame once the recorded ones are used up.
    float NextFrameSecondsOr(float otherwise);
    const std::optional<glm::vec2>& RecordedScreen() const { return script_.screen; }
    // Headless, the screen takes the recorded size, so the controls stand where the player saw them.
    void TakeRecordedScreen() const;

private:
    engine::World& world_;
    InputScript script_;
    size_t next_ = 0;
    size_t nextFrame_ = 0;
    std::map<std::string, int> fingers_;  // the finger holding each pressed control
    std::map<std::string, glm::vec2> stickCentres_;  // where each held stick was put down
    int viewFinger_ = 0;  // the finger on the open screen, while one is down
    FrameHook hook_;
};

// Writes what the player does with the controls and keys as a script: every key (a gamepad's
// buttons too), a gamepad's sticks and triggers, the hold and drive buttons held, buttons
// tapped, sliders and sticks moved; and, told by the frame loop, every frame's time.
class ScriptRecorder {
public:
    explicit ScriptRecorder(engine::World& world) : world_(world) {}
    void Install();
    // Before each frame runs, the time it runs for (as FrameSecondsOf turns it into seconds).
    void AddFrame(int32_t micros) { script_.frameMicros.push_back(micros); }
    const InputScript& Script() const { return script_; }

private:
    void Observe();
    engine::World& world_;
    InputScript script_;
    double lastFrameTime_ = 0;  // the real time of the last frame observed
    // Controls by handle (index and generation), so a destroyed one is never mistaken for a new one.
    // The hold and drive buttons held, by name, and whether each was seen this frame: one that
    // goes away while held (a panel hides it) is let go of in the script too.
    struct Held {
        std::string name;
        bool seen = false;
    };
    std::map<uint64_t, Held> held_;
    std::map<uint64_t, float> values_;
    std::map<uint64_t, glm::vec2> sticks_;
    std::map<int, glm::vec2> viewFingers_;
    std::map<std::string, float> padAxes_;  // a gamepad's axes as last recorded  // fingers that went down on the open screen, where they are
    std::set<uint64_t> watched_;
    FrameHook hook_;
};

}  // namespace app
