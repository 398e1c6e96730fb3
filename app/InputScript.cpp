/*
 * Reads, writes, plays and records timed input scripts. Text becomes an InputScript through
 * LoadScript and ParseScript, and ScriptText and SaveScript turn one back into the same format.
 * ScriptPlayer hooks the frame's first stage and feeds each due event to the input or to a
 * simulated finger, while ScriptRecorder hooks a later stage and finds events by comparing the
 * controls with what it saw the frame before. Both use the world's real time, so the recorded
 * times and the recorded frame lengths have to be replayed together to land in the same frames.
 * Neither does anything in the world until its Install is called.
 */
#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/Scenes.h"
#include "host/OperatePush.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/FileRead.h"
#include "platform/json/JsonNumbers.h"
#include "platform/json/OutsideJson.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Finger.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UserInterface.h"
#include "ui/hud/TouchButton.h"

namespace app {

namespace {

using nlohmann::json;

// "click" is the older name of "tap": both are a finger.
const std::set<std::string> kActions = {"press", "release", "tap", "click", "slider", "axis", "stick", "view_down", "view_move", "view_up", "key_down", "key_up", "operate"};

// Of the active objects of that name that carry a control, the first a finger at `at` reaches
// (several may share a name; a hidden one never counts). Nothing, with why, when none is.
engine::SceneObject* Reachable(engine::World& world, const std::string& name, std::string& whyNot,
                              glm::vec2 at = engine::Finger::kCentre) {
    // whyNot is filled in even when a control is found, so it means something only on a null
    // result. With several unreachable objects of the name, the reason kept is that of the first
    // one tried.
    whyNot = "there is no such control";
    bool first = true;
    const auto& finger = world.Part<engine::Finger>();
    for (auto& object : world.Objects()) {
        if (object->name != name || object->IsDestroyed() || !object->GetComponent<engine::Control>()) continue;
        std::string why;
        if (finger.Spot(*object, &why, at)) return object.get();
        if (first) whyNot = why;
        first = false;
    }
    return nullptr;
}

// Index in the high 32 bits, generation in the low 32: index 3 with generation 2 gives
// 0x0000000300000002. Two objects that use the same index at different times therefore get
// different keys.
uint64_t Key(const engine::Object& o) { return (static_cast<uint64_t>(o.HandleIndex()) << 32) | o.HandleGeneration(); }

}  // namespace

// Whole numbers up to kMaxFrameMicros fit a float exactly, so the division is the one place that
// rounds, and equal microseconds always give equal seconds: 16702 becomes about 0.016702.
float FrameSecondsOf(int32_t micros) { return static_cast<float>(micros) / 1.0e6f; }

std::optional<InputScript> LoadScript(const std::string& path) {
    std::string why;
    auto text = engine::ReadFileBytes(path, why, engine::kMaxJsonFileBytes);
    if (!text) {
        engine::Log::Error("cannot read input script " + path + ": it " + why);
        return std::nullopt;
    }
    return ParseScript(*text, path);
}

namespace {

std::optional<ScriptEvent> ParseEvent(const json& e, const std::string& path) {
    // Each contains test must stand before the lookup of the same key, because e is const and
    // operator[] on a const json must not be given a missing key.
    if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("action") ||
        !e["action"].is_string() || !e.contains("name") || !e["name"].is_string()) {
        engine::Log::Error("input script " + path + ": malformed event " + engine::JsonShort(e));
        return std::nullopt;
    }
    ScriptEvent event{e["t"].get<double>(), e["action"].get<std::string>(), e["name"].get<std::string>(), 0};
    // One unknown action makes the whole script fail to load. ScriptPlayer::Apply leans on this
    // list: an action it does not test for by name ends up as a tap.
    if (!kActions.count(event.action)) {
        engine::Log::Error("input script " + path + ": unknown action " + engine::TextShort(event.action));
        return std::nullopt;
    }
    // A number that does not fit a float reads 0, never an out-of-range conversion.
    auto number = [&](const char* key) {
        // A missing key or one that is not a number reads 0 without a log line, since many actions
        // have no value, x or y.
        auto v = e.find(key);
        if (v == e.end() || !v->is_number()) return 0.0f;
        if (auto value = engine::JsonFloat(*v)) return *value;
        engine::Log::Error("input script " + path + ": " + key + " " + engine::JsonShort(*v) + " does not fit, using 0");
        return 0.0f;
    };
    event.value = number("value");
    event.offset = {number("x"), number("y")};
    return event;
}

}  // namespace

std::optional<InputScript> ParseScript(std::string_view text, const std::string& path) {
    std::string why;
    auto read = engine::ReadJson(text, why, engine::kMaxJsonFileBytes);
    if (!read) {
        engine::Log::Error("input script " + path + " is not a JSON list: it " + why);
        return std::nullopt;
    }
    const json& root = *read;
    InputScript script;
    const json* list = &root;
    // Two shapes are accepted: a bare list of events, or a recording object with both events and
    // frame_us. For the object, list is pointed at its events, and the rest of the function treats
    // both alike.
    if (root.is_object()) {
        auto events = root.find("events");
        auto frames = root.find("frame_us");
        if (events == root.end() || frames == root.end() || !frames->is_array()) {
            engine::Log::Error("input script " + path + " is a recording without its events or frame times");
            return std::nullopt;
        }
        list = &*events;
        script.frameMicros.reserve(frames->size());
        for (const json& f : *frames) {
            // The integer test comes before the conversions. The upper bound also makes the cast
            // to int32_t below exact: 1000000 is accepted, while 1000001 rejects the script,
            // because a replay with a wrong frame time would drift from the recording.
            if (!f.is_number_integer() || f.get<int64_t>() < 0 || f.get<int64_t>() > kMaxFrameMicros) {
                engine::Log::Error("input script " + path + ": frame time " + engine::JsonShort(f) + " is not a frame's microseconds");
                return std::nullopt;
            }
            script.frameMicros.push_back(static_cast<int32_t>(f.get<int64_t>()));
        }
        // The screen is optional, and a bad one is logged and dropped instead of failing the load.
        // A side that does not fit a float becomes 0 and is then turned down by the test for at
        // least 1 pixel.
        if (auto screen = root.find("screen"); screen != root.end()) {
            auto size = screen->is_array() && screen->size() == 2 && (*screen)[0].is_number() && (*screen)[1].is_number()
                            ? std::optional<glm::vec2>(glm::vec2(engine::JsonFloat((*screen)[0]).value_or(0.0f),
                                                                 engine::JsonFloat((*screen)[1]).value_or(0.0f)))
                            : std::nullopt;
            if (size && size->x >= 1.0f && size->y >= 1.0f) {
                script.screen = size;
            } else {
                engine::Log::Error("input script " + path + ": screen " + engine::JsonShort(*screen) + " is not a size, ignored");
            }
        }
    }
    // Catches a root that is neither list nor object, and also a recording whose events entry is
    // not a list.
    if (!list->is_array()) {
        engine::Log::Error("input script " + path + " is not a JSON list");
        return std::nullopt;
    }
    for (const json& e : *list) {
        auto event = ParseEvent(e, path);
        if (!event) return std::nullopt;
        script.events.push_back(*event);
    }
    // ScriptPlayer walks the events with a single index and stops at the first that is not yet
    // due, so they must be in time order. The sort is stable so that events at the same time, such
    // as a key_down and key_up both at 2.0, keep their order in the file.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
    return script;
}

// Writes a number only for the actions that use it; ParseEvent reads the missing ones back as 0.
// Without frame times the result is the bare list, and the screen size is not written.
std::string ScriptText(const InputScript& script) {
    json list = json::array();
    for (const ScriptEvent& e : script.events) {
        json item = {{"t", e.t}, {"action", e.action}, {"name", e.name}};
        if (e.action == "slider" || e.action == "axis") item["value"] = e.value;
        if (e.action == "stick" || e.action.starts_with("view_")) {
            item["x"] = e.offset.x;
            item["y"] = e.offset.y;
        }
        list.push_back(item);
    }
    std::ostringstream file;
    if (script.frameMicros.empty()) {
        file << list.dump(1) << "\n";
    } else {
        // One event a line, and the thousands of frame times on one line of their own.
        file << "{\n";
        if (script.screen) file << "\"screen\": " << json::array({script.screen->x, script.screen->y}).dump() << ",\n";
        file << "\"events\": [\n";
        // The object is put together by hand to control its line breaks, so the comma has to be
        // left off after the last event for the text to stay valid JSON.
        for (size_t i = 0; i < list.size(); ++i) file << " " << list[i].dump() << (i + 1 < list.size() ? "," : "") << "\n";
        file << "],\n\"frame_us\": " << json(script.frameMicros).dump() << "\n}\n";
    }
    return file.str();
}

// Opening the stream empties a file that is already there, so after a failed write the old script
// is gone too. False means the file should not be relied on.
bool SaveScript(const std::string& path, const InputScript& script) {
    std::ofstream file(path);
    if (!file) {
        engine::Log::Error("cannot write input script " + path);
        return false;
    }
    file << ScriptText(script);
    file.close();  // a full disk shows only once the buffer goes out
    if (!file) engine::Log::Error("cannot write input script " + path + ": the write failed");
    return static_cast<bool>(file);
}

InputScript FromFrame(const InputScript& whole, long firstFrame, double realTimeBefore) {
    InputScript part;
    part.screen = whole.screen;
    // Frame 1 sits at index 0, so firstFrame 3 skips two frame times. Values below 1 count as 1,
    // and a frame past the end leaves frameMicros empty.
    const size_t first = static_cast<size_t>(std::max(1L, firstFrame) - 1);
    if (first < whole.frameMicros.size()) part.frameMicros.assign(whole.frameMicros.begin() + static_cast<long>(first), whole.frameMicros.end());
    for (ScriptEvent e : whole.events) {
        // Uses the same 1e-9 margin as the player's hook, so exactly the events already due by the
        // end of the skipped frames are dropped. With realTimeBefore 0.033, an event at 0.033 goes
        // and one at 0.050 stays, now at 0.017.
        if (e.t <= realTimeBefore + 1e-9) continue;
        e.t -= realTimeBefore;
        part.events.push_back(std::move(e));
    }
    return part;
}

ScriptPlayer::ScriptPlayer(engine::World& world, InputScript script) : world_(world), script_(std::move(script)) {}

void ScriptPlayer::Install() {
    // Host messages are the frame's first stage: keys fed here are taken in this frame.
    hook_.Set(world_, engine::FrameStage::HostMessages, [this] {
        // Applies everything due by now, so a long frame may apply several events. The margin lets
        // an event land in its frame despite rounding in the summed time. next_ moves on before
        // Apply runs, so an event whose control cannot be reached is not tried again in a later
        // frame.
        const auto& events = script_.events;
        while (next_ < events.size() && events[next_].t <= world_.time().RealTime() + 1e-9) Apply(events[next_++]);
    });
}

// Each call uses up one recorded time, so call it once a frame. NextFrameSecondsOr draws from the
// same counter; calling both for one frame would skip a recorded time.
std::optional<int32_t> ScriptPlayer::NextFrameMicros() {
    if (nextFrame_ >= script_.frameMicros.size()) return std::nullopt;
    return script_.frameMicros[nextFrame_++];
}

void ScriptPlayer::TakeRecordedScreen() const {
    if (script_.screen) world_.Part<engine::UserInterface>().SetScreenSize(*script_.screen);
}

float ScriptPlayer::NextFrameSecondsOr(float otherwise) {
    auto micros = NextFrameMicros();
    return micros ? FrameSecondsOf(*micros) : otherwise;
}

// Keys, axes, operations and the view finger go straight to their targets and need no control.
// Release works from the finger remembered under the name. The remaining actions must first find a
// control through Reachable, and they share the warning at the end.
bool ScriptPlayer::Apply(const ScriptEvent& e) {
    auto& input = world_.Part<engine::Input>();
    auto& finger = world_.Part<engine::Finger>();
    if (e.action == "key_down") {
        input.KeyDown(e.name);
        return true;
    }
    if (e.action == "key_up") {
        input.KeyUp(e.name);
        return true;
    }
    if (e.action == "operate") {
        game::PushOperate(world_, content::kBridgeReceiverName, e.name);
        return true;
    }
    if (e.action == "axis") {
        input.SetAxis(e.name, e.value);
        return true;
    }
    // The open screen has no place of its own to aim at: the finger goes where the player's went.
    if (e.action == "view_down") {
        // One view finger is tracked, with 0 for none. A second view_down lifts the first finger
        // before its id is overwritten, as nothing could lift it afterwards.
        if (viewFinger_) input.PointerUp(viewFinger_, e.offset);
        viewFinger_ = finger.NewId();
        input.PointerDown(viewFinger_, e.offset);
        return true;
    }
    if (e.action == "view_move" || e.action == "view_up") {
        if (!viewFinger_) {
            engine::Log::Warning("input script: " + e.action + " with no finger on the view");
            return false;
        }
        if (e.action == "view_move") {
            input.PointerMove(viewFinger_, e.offset);
        } else {
            input.PointerUp(viewFinger_, e.offset);
            viewFinger_ = 0;
        }
        return true;
    }
    if (e.action == "release") {
        // The finger comes up where it went down, wherever the control is now.
        auto it = fingers_.find(e.name);
        if (it == fingers_.end()) {
            engine::Log::Warning("input script: release of " + engine::TextShort(e.name) + ", which no finger holds");
            return false;
        }
        // Press and stick both keep their finger in fingers_ under the control's name, so this one
        // path ends either. For a press the erase in stickCentres_ finds nothing and does no harm.
        finger.Lift(it->second);
        fingers_.erase(it);
        stickCentres_.erase(e.name);
        return true;
    }
    std::string whyNot;
    engine::SceneObject* control = nullptr;
    if (e.action == "stick") {
        // Down at the stick's centre the first time, as a finger is put on it, then dragged.
        auto held = fingers_.find(e.name);
        // A stick already held skips the Reachable test, so a drag goes on even if something now
        // covers the stick. In that case control stays null, and success is returned from inside
        // the branch below.
        if (held == fingers_.end() && (control = Reachable(world_, e.name, whyNot))) {
            held = fingers_.emplace(e.name, finger.NewId()).first;
            finger.Press(*control, held->second);
            // Kept from the moment of the press, so every later offset is measured from the same
            // point. With the centre at (200, 500), an offset of (40, -12) puts the finger at
            // (240, 488).
            stickCentres_[e.name] = engine::Finger::DrawnAt(*control);
        }
        if (held != fingers_.end()) {
            finger.Move(held->second, stickCentres_[e.name] + e.offset);
            return true;
        }
    } else if (e.action == "slider") {
        // A tap at the place along the slider that stands for the value.
        for (auto* slider : world_.FindAllComponents<engine::Slider>()) {
            // A slider whose ends are equal is passed over, since the next line divides by their
            // difference.
            if (slider->Name() != e.name || slider->maxValue == slider->minValue) continue;
            // The value becomes a fraction of the slider's range: 10 on a slider from 0 to 40
            // gives 0.25, a quarter of the way along at half its height. Values outside the range
            // go to the nearer end.
            float t = std::clamp((e.value - slider->minValue) / (slider->maxValue - slider->minValue), 0.0f, 1.0f);
            // Reachability is tested at the very spot to be tapped, not at the centre, because a
            // slider may be covered at one end only.
            if ((control = Reachable(world_, e.name, whyNot, {t, 0.5f}))) {
                finger.Tap(*control, finger.NewId(), nullptr, {t, 0.5f});
            }
            break;
        }
    } else if ((control = Reachable(world_, e.name, whyNot))) {
        if (e.action == "press") {
            // A press on a name that is already held lifts the old finger first; otherwise its id
            // would be overwritten and that finger would stay down.
            if (fingers_.count(e.name)) finger.Lift(fingers_[e.name]);
            fingers_[e.name] = finger.NewId();
            finger.Press(*control, fingers_[e.name]);
        } else {
            // Handles tap and click. The finger goes down and up within Tap's own care, so its id
            // is not stored and no release is expected.
            finger.Tap(*control, finger.NewId());
        }
    }
    if (!control) engine::Log::Warning("input script: cannot " + e.action + " " + engine::TextShort(e.name) + ": " + whyNot);
    return control != nullptr;
}

// The hook calls back into this object, so install it on the recorder that will stay in place; a
// copy's FrameHook hooks nothing.
void ScriptRecorder::Install() {
    hook_.Set(world_, engine::FrameStage::AfterSequences, [this] { Observe(); });
}

// Compares the controls with the last frame: keys, a gamepad's axes, hold and drive buttons by
// their held state, sliders the pointer moved, sticks by their deflection, a finger on the open
// screen (which turns the view) by where it is, buttons through a listener added the first time
// they are seen.
void ScriptRecorder::Observe() {
    auto& world = world_;
    double t = world.time().RealTime();
    auto& events = script_.events;
    const auto& input = world.Part<engine::Input>();
    // Taken on the first observed frame and then left alone, so a later resize does not change the
    // recorded size.
    if (!script_.screen) script_.screen = world.Part<engine::UserInterface>().ScreenSize();
    // The window's own keys (a screenshot, full screen) are not the game's input.
    auto windowKey = [](const std::string& key) { return key == "f9" || key == "f11"; };
    for (const std::string& key : input.KeysPressed()) {
        if (!windowKey(key)) events.push_back({t, "key_down", key, 0});
    }
    for (const std::string& key : input.KeysReleased()) {
        if (!windowKey(key)) events.push_back({t, "key_up", key, 0});
    }
    // A gamepad's sticks and triggers, as the axes it sets (its buttons are keys).
    for (const std::string& axis : input.AxisNames()) {
        if (!axis.starts_with("Pad")) continue;
        float now = input.Axis(axis);
        // An axis seen for the first time counts as having been at 0, so one at rest adds no
        // event, while one already pushed is recorded at once.
        auto it = padAxes_.try_emplace(axis, 0.0f).first;
        if (it->second != now) events.push_back({t, "axis", axis, now});
        it->second = now;
    }
    // Clears the marks before the controls are visited. A held entry still unmarked after both
    // loops below belongs to a control that was no longer found.
    for (auto& [key, held] : held_) held.seen = false;
    auto changed = [&](const engine::Component& control, bool now) {
        auto it = held_.find(Key(control));
        // held_ has an entry exactly while the control is recorded as down. If that agrees with
        // now, nothing changed and the entry is just marked as seen; if not, a press or release is
        // written and the entry is added or removed.
        if (now == (it != held_.end())) {
            if (it != held_.end()) it->second.seen = true;
            return;
        }
        events.push_back({t, now ? "press" : "release", control.Name(), 0});
        if (now) {
            // The name is stored with the entry because the control itself may be gone when its
            // release has to be written.
            held_[Key(control)] = {control.Name(), true};
        } else {
            held_.erase(it);
        }
    };
    for (auto* hold : world.FindAllComponents<engine::HoldButton>()) changed(*hold, hold->IsHeld());
    for (auto* drive : world.FindAllComponents<game::TouchButton>()) changed(*drive, drive->IsPressed());
    // Must run after both loops, or controls not yet visited would be written as released.
    std::erase_if(held_, [&](const auto& entry) {
        if (!entry.second.seen) events.push_back({t, "release", entry.second.name, 0});
        return !entry.second.seen;
    });
    for (auto* stick : world.FindAllComponents<engine::OnScreenJoystick>()) {
        // A stick not seen before starts at zero, so one at rest records nothing.
        glm::vec2& before = sticks_[Key(*stick)];
        glm::vec2 now = stick->Value();
        if (now == before) continue;
        // A stick back at exactly zero is written as a release, which makes the player lift the
        // finger that its stick events put down.
        if (now == glm::vec2(0.0f)) {
            events.push_back({t, "release", stick->Name(), 0});
        } else {
            ScriptEvent drag{t, "stick", stick->Name(), 0};
            // The offset is the finger's distance from the drawn centre, not the stick's value,
            // because ScriptPlayer adds it to a centre in pixels.
            drag.offset = stick->FingerPoint() - engine::Finger::DrawnAt(stick->sceneObject());
            events.push_back(drag);
        }
        before = now;
    }
    for (const engine::Touch& touch : input.Touches()) {
        auto view = viewFingers_.find(touch.fingerId);
        // Only a touch that begins where the raycast hits no interface element is followed. One
        // that began on a control has no entry here, so its later moves are ignored even when it
        // slides onto the open screen.
        if (touch.phase == engine::TouchPhase::Began && !world.Part<engine::UserInterface>().Raycast(touch.position)) {
            view = viewFingers_.emplace(touch.fingerId, touch.position).first;
            events.push_back({t, "view_down", "view", 0, touch.position});
        } else if (view != viewFingers_.end() && touch.phase == engine::TouchPhase::Ended) {
            events.push_back({t, "view_up", "view", 0, touch.position});
            viewFingers_.erase(view);
        } else if (view != viewFingers_.end() && touch.position != view->second) {
            events.push_back({t, "view_move", "view", 0, touch.position});
            view->second = touch.position;
        }
    }
    for (auto* slider : world.FindAllComponents<engine::Slider>()) {
        auto it = values_.find(Key(*slider));
        bool pointerDown = input.TouchCount() > 0;
        // A change counts as the player's only while a pointer is down and the slider can be used.
        // The first sight of a slider merely stores its value.
        if (it != values_.end() && it->second != slider->Value() && pointerDown && slider->IsInteractable()) {
            events.push_back({t, "slider", slider->Name(), slider->Value()});
        }
        // Updated every frame, recorded or not, so a value set by the game itself is not mistaken
        // for the player's at the next touch.
        values_[Key(*slider)] = slider->Value();
    }
    for (auto* button : world.FindAllComponents<engine::Button>()) {
        // insert reports false for a button already watched; a second listener would record each
        // click twice.
        if (!watched_.insert(Key(*button)).second) continue;
        std::string name = button->Name();
        // A click lands as its finger comes up, and a replayed tap comes up a frame after it
        // went down: it is put at the frame before, so it lands in the same frame.
        button->onClick.AddListener([this, name] { script_.events.push_back({lastFrameTime_, "tap", name, 0}); });
    }
    // Set last, so a click during the next frame still reads this frame's time. With frames at
    // 1.000 and 1.016, a click in the second is written at 1.000: the replayed finger goes down
    // there and comes up at 1.016.
    lastFrameTime_ = t;
}

}  // namespace app
