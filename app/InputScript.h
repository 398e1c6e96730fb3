#pragma once
// Timed input scripts: a JSON list of events, each at a time since the run began (frame time,
// unscaled, so a paused game can still be resumed by a script):
//   {"t": 2.0, "action": "press", "name": "GasButton"}      a finger down on a control
//   {"t": 6.5, "action": "release", "name": "GasButton"}    ... and up again
//   {"t": 9.0, "action": "tap", "name": "Next"}             a finger down and up ("click" too)
//   {"t": 3.0, "action": "slider", "name": "BladeSlider", "value": 10}   a tap along a slider
//   {"t": 3.0, "action": "axis", "name": "Vertical1", "value": 1}
//   {"t": 1.0, "action": "key_down", "name": "w"}  /  "key_up"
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

#include "FrameHook.h"

namespace app {

struct ScriptEvent {
    double t = 0;
    std::string action;
    std::string name;
    float value = 0;
};

// The events in time order; nothing (with an error line) when the file cannot be read or an
// event is malformed.
std::optional<std::vector<ScriptEvent>> LoadScript(const std::string& path);
// The same from the file's text; path only names it in the log lines.
std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, const std::string& path);
bool SaveScript(const std::string& path, const std::vector<ScriptEvent>& events);

// Plays a script at the start of every frame, before input is taken.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events);
    void Install();
    // Applies one event now; false (with a warning) when no finger can reach its control.
    bool Apply(const ScriptEvent& event);

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::map<std::string, int> fingers_;  // the finger holding each pressed control
    FrameHook hook_;
};

// Writes what the player does with the controls and keys as a script.
class ScriptRecorder {
public:
    void Install();
    const std::vector<ScriptEvent>& Events() const { return events_; }

private:
    void Observe();
    std::vector<ScriptEvent> events_;
    // Controls by handle (index and generation), so a destroyed one is never mistaken for a new one.
    std::map<uint64_t, bool> held_;
    std::map<uint64_t, float> values_;
    std::set<uint64_t> watched_;
    FrameHook hook_;
};

}  // namespace app
