#include "Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "platform/core/OncePerWorld.h"
#include "platform/core/World.h"

namespace engine {
namespace {

struct Event {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
    Kind kind;
    std::string key;
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

struct State {
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> down;
    std::set<std::string, std::less<>> up;
    // axis name → source → value
    std::map<std::string, std::map<std::string, float>, std::less<>> axes;
    std::vector<Touch> touches;
    std::vector<PointerChange> changes;
    std::vector<Event> queue;
};

State& S() {
    static State state;
    return state;
}

OncePerWorld& System() {
    static OncePerWorld system;
    return system;
}

std::string Lower(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Touch* FindTouch(int fingerId) {
    auto& touches = S().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

// Takes the queued events for this frame: every event up to the first one that would be a
// second press or release of a key or finger in the same frame; moves merge.
void Step() {
    State& s = S();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    s.down.clear();
    s.up.clear();
    s.changes.clear();

    std::set<std::string> keysChanged;
    std::set<int> fingersBegan;
    std::set<int> fingersEnded;
    size_t taken = 0;
    for (; taken < s.queue.size(); ++taken) {
        const Event& e = s.queue[taken];
        if (e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) {
            if (keysChanged.contains(e.key)) break;
            bool press = e.kind == Event::Kind::KeyDown;
            if (press == s.held.contains(e.key)) continue;  // repeats and stray releases
            keysChanged.insert(e.key);
            if (press) {
                s.held.insert(e.key);
                s.down.insert(e.key);
            } else {
                s.held.erase(e.key);
                s.up.insert(e.key);
            }
            continue;
        }
        Touch* touch = FindTouch(e.fingerId);
        bool isDown = touch && touch->phase != TouchPhase::Ended;
        if (e.kind == Event::Kind::PointerDown) {
            if (fingersEnded.contains(e.fingerId)) break;
            if (isDown) continue;
            fingersBegan.insert(e.fingerId);
            s.touches.push_back(Touch{e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
            s.changes.push_back({PointerChange::Kind::Down, e.fingerId, e.position});
        } else if (e.kind == Event::Kind::PointerMove) {
            if (isDown) {
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            s.changes.push_back({PointerChange::Kind::Move, e.fingerId, e.position});
        } else {
            if (fingersBegan.contains(e.fingerId)) break;
            if (!isDown) continue;
            fingersEnded.insert(e.fingerId);
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = TouchPhase::Ended;
            s.changes.push_back({PointerChange::Kind::Up, e.fingerId, e.position});
        }
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void Queue(Event e) {
    Input::EnsureInstalled();
    S().queue.push_back(std::move(e));
}

float KeyAxis(std::string_view name) {
    auto held = [](const char* key) { return S().held.contains(key) ? 1.0f : 0.0f; };
    if (name == "Horizontal") {
        return std::max(held("right"), held("d")) - std::max(held("left"), held("a"));
    }
    if (name == "Vertical") return std::max(held("up"), held("w")) - std::max(held("down"), held("s"));
    return 0.0f;
}

}  // namespace

void Input::EnsureInstalled() {
    if (System().Installed()) return;
    S() = State{};
    System().Install(FrameStage::Input, Step);
}

bool Input::KeyHeld(std::string_view name) {
    EnsureInstalled();
    return S().held.contains(Lower(name));
}

bool Input::KeyPressed(std::string_view name) {
    EnsureInstalled();
    return S().down.contains(Lower(name));
}

bool Input::KeyReleased(std::string_view name) {
    EnsureInstalled();
    return S().up.contains(Lower(name));
}

std::vector<std::string> Input::KeysPressed() {
    EnsureInstalled();
    return {S().down.begin(), S().down.end()};
}

std::vector<std::string> Input::KeysReleased() {
    EnsureInstalled();
    return {S().up.begin(), S().up.end()};
}

float Input::Axis(std::string_view name) {
    EnsureInstalled();
    float sum = KeyAxis(name);
    if (auto it = S().axes.find(name); it != S().axes.end()) {
        for (const auto& [source, value] : it->second) sum += value;
    }
    return std::clamp(sum, -1.0f, 1.0f);
}

void Input::SetAxis(const std::string& name, float value) { SetAxis(name, "script", value); }

void Input::SetAxis(const std::string& name, const std::string& source, float value) {
    EnsureInstalled();
    // A NaN from a broken feed would stick the axis; it reads as centred.
    S().axes[name][source] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

std::vector<std::string> Input::AxisNames() {
    EnsureInstalled();
    std::vector<std::string> names;
    for (const auto& [name, sources] : S().axes) names.push_back(name);
    return names;
}

const std::vector<Touch>& Input::Touches() {
    EnsureInstalled();
    return S().touches;
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

void Input::KeyDown(std::string_view name) { Queue({Event::Kind::KeyDown, Lower(name)}); }
void Input::KeyUp(std::string_view name) { Queue({Event::Kind::KeyUp, Lower(name)}); }
void Input::PointerDown(int fingerId, glm::vec2 position) {
    Queue({Event::Kind::PointerDown, {}, fingerId, position});
}
void Input::PointerMove(int fingerId, glm::vec2 position) {
    Queue({Event::Kind::PointerMove, {}, fingerId, position});
}
void Input::PointerUp(int fingerId, glm::vec2 position) { Queue({Event::Kind::PointerUp, {}, fingerId, position}); }

const std::vector<PointerChange>& Input::PointerChangesThisFrame() {
    EnsureInstalled();
    return S().changes;
}

}  // namespace engine
