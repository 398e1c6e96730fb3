#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "content/Scenes.h"
#include "host/OperatePush.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/json/JsonNumbers.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Finger.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Slider.h"

namespace app {

namespace {

using nlohmann::json;

// "click" is the older name of "tap": both are a finger.
const std::set<std::string> kActions = {"press", "release", "tap", "click", "slider", "axis", "key_down", "key_up", "operate"};

// Of the active objects of that name that carry a control, the first a finger at `at` reaches
// (several may share a name; a hidden one never counts). Nothing, with why, when none is.
engine::SceneObject* Reachable(const std::string& name, std::string& whyNot, glm::vec2 at = engine::Finger::kCentre) {
    whyNot = "there is no such control";
    bool first = true;
    for (auto& object : engine::World::Get().Objects()) {
        if (object->name != name || object->IsDestroyed() || !object->GetComponent<engine::Control>()) continue;
        std::string why;
        if (engine::Finger::Spot(*object, &why, at)) return object.get();
        if (first) whyNot = why;
        first = false;
    }
    return nullptr;
}

uint64_t Key(const engine::Object& o) { return (static_cast<uint64_t>(o.HandleIndex()) << 32) | o.HandleGeneration(); }

}  // namespace

std::optional<std::vector<ScriptEvent>> LoadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        engine::Log::Error("cannot read input script " + path);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return ParseScript(text, path);
}

std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, const std::string& path) {
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_array()) {
        engine::Log::Error("input script " + path + " is not a JSON list");
        return std::nullopt;
    }
    std::vector<ScriptEvent> events;
    for (const json& e : root) {
        if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("action") ||
            !e["action"].is_string() || !e.contains("name") || !e["name"].is_string()) {
            engine::Log::Error("input script " + path + ": malformed event " + e.dump());
            return std::nullopt;
        }
        ScriptEvent event{e["t"].get<double>(), e["action"].get<std::string>(), e["name"].get<std::string>(), 0};
        if (!kActions.count(event.action)) {
            engine::Log::Error("input script " + path + ": unknown action " + event.action);
            return std::nullopt;
        }
        if (auto v = e.find("value"); v != e.end() && v->is_number()) {
            if (auto value = engine::JsonFloat(*v)) {
                event.value = *value;
            } else {
                engine::Log::Error("input script " + path + ": value " + v->dump() + " does not fit, using 0");
            }
        }
        events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
    return events;
}

bool SaveScript(const std::string& path, const std::vector<ScriptEvent>& events) {
    json list = json::array();
    for (const ScriptEvent& e : events) {
        json item = {{"t", e.t}, {"action", e.action}, {"name", e.name}};
        if (e.action == "slider" || e.action == "axis") item["value"] = e.value;
        list.push_back(item);
    }
    std::ofstream file(path);
    if (!file) {
        engine::Log::Error("cannot write input script " + path);
        return false;
    }
    file << list.dump(1) << "\n";
    return static_cast<bool>(file);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

void ScriptPlayer::Install() {
    // Host messages are the frame's first stage: keys fed here are taken in this frame.
    hook_.Set(engine::World::Get().AddSystem(engine::FrameStage::HostMessages, [this] {
        while (next_ < events_.size() && events_[next_].t <= engine::Time::RealTime() + 1e-9) Apply(events_[next_++]);
    }));
}

bool ScriptPlayer::Apply(const ScriptEvent& e) {
    if (e.action == "key_down") {
        engine::Input::KeyDown(e.name);
        return true;
    }
    if (e.action == "key_up") {
        engine::Input::KeyUp(e.name);
        return true;
    }
    if (e.action == "operate") {
        game::PushOperate(content::kBridgeReceiverName, e.name);
        return true;
    }
    if (e.action == "axis") {
        engine::Input::SetAxis(e.name, e.value);
        return true;
    }
    if (e.action == "release") {
        // The finger comes up where it went down, wherever the control is now.
        auto it = fingers_.find(e.name);
        if (it == fingers_.end()) {
            engine::Log::Warning("input script: release of " + e.name + ", which no finger holds");
            return false;
        }
        engine::Finger::Lift(it->second);
        fingers_.erase(it);
        return true;
    }
    std::string whyNot;
    engine::SceneObject* control = nullptr;
    if (e.action == "slider") {
        // A tap at the place along the slider that stands for the value.
        for (auto* slider : engine::World::Get().FindAllComponents<engine::Slider>()) {
            if (slider->Name() != e.name || slider->maxValue == slider->minValue) continue;
            float t = std::clamp((e.value - slider->minValue) / (slider->maxValue - slider->minValue), 0.0f, 1.0f);
            if ((control = Reachable(e.name, whyNot, {t, 0.5f}))) {
                engine::Finger::Tap(*control, engine::Finger::NewId(), nullptr, {t, 0.5f});
            }
            break;
        }
    } else if ((control = Reachable(e.name, whyNot))) {
        if (e.action == "press") {
            if (fingers_.count(e.name)) engine::Finger::Lift(fingers_[e.name]);
            fingers_[e.name] = engine::Finger::NewId();
            engine::Finger::Press(*control, fingers_[e.name]);
        } else {
            engine::Finger::Tap(*control, engine::Finger::NewId());
        }
    }
    if (!control) engine::Log::Warning("input script: cannot " + e.action + " " + e.name + ": " + whyNot);
    return control != nullptr;
}

void ScriptRecorder::Install() {
    hook_.Set(engine::World::Get().AddSystem(engine::FrameStage::AfterSequences, [this] { Observe(); }));
}

// Compares the controls with the last frame: hold buttons by their held state, sliders the
// pointer moved, buttons through a listener added the first time they are seen.
void ScriptRecorder::Observe() {
    static const std::vector<std::string> kKeys = {"up", "down", "left", "right", "w", "a", "s", "d",
                                                   "space", "r", "f", "q", "e", "escape"};
    double t = engine::Time::RealTime();
    for (const std::string& key : kKeys) {
        if (engine::Input::KeyPressed(key)) events_.push_back({t, "key_down", key, 0});
        if (engine::Input::KeyReleased(key)) events_.push_back({t, "key_up", key, 0});
    }
    auto& world = engine::World::Get();
    for (auto* hold : world.FindAllComponents<engine::HoldButton>()) {
        bool now = hold->IsHeld();
        bool& before = held_[Key(*hold)];
        if (before != now) events_.push_back({t, now ? "press" : "release", hold->Name(), 0});
        before = now;
    }
    for (auto* slider : world.FindAllComponents<engine::Slider>()) {
        auto it = values_.find(Key(*slider));
        bool pointerDown = engine::Input::TouchCount() > 0;
        if (it != values_.end() && it->second != slider->Value() && pointerDown && slider->IsInteractable()) {
            events_.push_back({t, "slider", slider->Name(), slider->Value()});
        }
        values_[Key(*slider)] = slider->Value();
    }
    for (auto* button : world.FindAllComponents<engine::Button>()) {
        if (!watched_.insert(Key(*button)).second) continue;
        std::string name = button->Name();
        button->onClick.AddListener([this, name] { events_.push_back({engine::Time::RealTime(), "tap", name, 0}); });
    }
}

}  // namespace app
