#include "ButtonKeys.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Button.h"
#include "Finger.h"
#include "Graphic.h"
#include "UiRect.h"
#include "UserInterface.h"
#include "platform/core/OncePerWorld.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

struct State {
    Ref<SceneObject> focused;
    bool shown = false;
    bool claimed = false;        // claimed during the frame that just ran
    bool backUnanswered = false;
    std::string scene;  // the scene the focus belongs to
};

State& S() {
    static State state;
    return state;
}

OncePerWorld& System() {
    static OncePerWorld system;
    return system;
}

struct Reachable {
    Button* button;
    glm::vec2 centre;
    RectSpace space;
};

// Every button a finger could press now, at the place it would land.
std::vector<Reachable> ReachableButtons() {
    std::vector<Reachable> out;
    for (Button* b : World::Get().FindAllComponents<Button>()) {
        if (!b->IsInteractable()) continue;
        if (auto spot = Finger::Spot(b->sceneObject())) out.push_back({b, *spot, UiRect::SpaceOf(b->sceneObject())});
    }
    return out;
}

float Top(const Reachable& r) {
    auto c = r.space.Corners();
    return std::max({c[0].y, c[1].y, c[2].y, c[3].y});
}

float Bottom(const Reachable& r) {
    auto c = r.space.Corners();
    return std::min({c[0].y, c[1].y, c[2].y, c[3].y});
}

// Rows from the top of the screen, each from the left: two buttons share a row when each one's
// centre lies within the other's height.
std::vector<Reachable> InReadingOrder(std::vector<Reachable> buttons) {
    std::sort(buttons.begin(), buttons.end(), [](const Reachable& a, const Reachable& b) { return a.centre.y > b.centre.y; });
    std::vector<std::vector<Reachable>> rows;
    for (const Reachable& r : buttons) {
        if (!rows.empty()) {
            const Reachable& first = rows.back().front();
            bool shared = r.centre.y >= Bottom(first) && first.centre.y <= Top(r);
            if (shared) {
                rows.back().push_back(r);
                continue;
            }
        }
        rows.push_back({r});
    }
    std::vector<Reachable> out;
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](const Reachable& a, const Reachable& b) { return a.centre.x < b.centre.x; });
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

long IndexOf(const std::vector<Reachable>& list, const SceneObject* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (&list[i].button->sceneObject() == object) return static_cast<long>(i);
    }
    return -1;
}

// The button that way: the nearest of those in the same row (or column) when there is one, as
// a grid is read; else the nearest, with the sideways distance counting double.
const Reachable* Toward(const std::vector<Reachable>& list, const Reachable& from, glm::vec2 direction) {
    const glm::vec2 aside(-direction.y, direction.x);
    auto extent = [&](const Reachable& r) {
        float lo = 0, hi = 0;
        bool first = true;
        for (glm::vec2 c : r.space.Corners()) {
            float v = glm::dot(c, aside);
            lo = first ? v : std::min(lo, v);
            hi = first ? v : std::max(hi, v);
            first = false;
        }
        return glm::vec2(lo, hi);
    };
    const glm::vec2 band = extent(from);
    const Reachable* best = nullptr;
    bool bestInBand = false;
    float bestScore = 0;
    for (const Reachable& r : list) {
        glm::vec2 d = r.centre - from.centre;
        float along = glm::dot(d, direction);
        if (r.button == from.button || along <= 0.5f) continue;
        glm::vec2 span = extent(r);
        bool inBand = span.x < band.y && span.y > band.x;
        float score = inBand ? along : along + 2.0f * std::abs(glm::dot(d, aside));
        if (!best || (inBand && !bestInBand) || (inBand == bestInBand && score < bestScore)) {
            best = &r;
            bestInBand = inBand;
            bestScore = score;
        }
    }
    return best;
}

bool ShiftHeld() { return Input::KeyHeld("left shift") || Input::KeyHeld("right shift"); }

void Move(int step, std::optional<glm::vec2> direction) {
    State& s = S();
    auto list = InReadingOrder(ReachableButtons());
    if (list.empty()) {
        s.focused.Reset();
        return;
    }
    long at = IndexOf(list, s.focused.Get());
    Gamepad::HideCursor();
    // The first key only shows the focus where it stands, or on the first button.
    if (!s.shown || at < 0) {
        s.shown = true;
        if (at < 0) s.focused = Ref<SceneObject>(&list.front().button->sceneObject());
        return;
    }
    if (direction) {
        if (const Reachable* next = Toward(list, list[static_cast<size_t>(at)], *direction)) {
            s.focused = Ref<SceneObject>(&next->button->sceneObject());
        }
        return;
    }
    long n = static_cast<long>(list.size());
    s.focused = Ref<SceneObject>(&list[static_cast<size_t>(((at + step) % n + n) % n)].button->sceneObject());
}

// The topmost reachable button of those marked for a key, by drawing order.
Button* TopmostMarked(bool Button::*mark) {
    std::vector<Reachable> marked;
    for (const Reachable& r : ReachableButtons()) {
        if (r.button->*mark) marked.push_back(r);
    }
    if (marked.empty()) return nullptr;
    std::map<const SceneObject*, size_t> drawn;
    auto list = UserInterface::DrawList();
    for (size_t i = 0; i < list.size(); ++i) drawn[&list[i].graphic->sceneObject()] = i;
    auto place = [&](const Reachable& r) {
        size_t last = 0;
        std::vector<const Transform*> open = {&r.button->transform()};
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            if (auto it = drawn.find(&t->sceneObject()); it != drawn.end()) last = std::max(last, it->second + 1);
            for (const Transform* child : t->Children()) open.push_back(child);
        }
        return last;
    };
    auto top = std::max_element(marked.begin(), marked.end(),
                                [&](const Reachable& a, const Reachable& b) { return place(a) < place(b); });
    return top->button;
}

void Press(Button& button) { Finger::Tap(button.sceneObject(), Finger::NewId()); }

bool AnyPressed(std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [](const char* k) { return Input::KeyPressed(k); });
}

void Step() {
    State& s = S();
    const bool claimed = s.claimed;
    s.claimed = false;
    s.backUnanswered = false;
    // A new scene starts without a focus: the next key shows it on its first button, not on
    // whatever the screens in between left it on.
    if (Scenes::Active().name != s.scene) {
        s.scene = Scenes::Active().name;
        s.shown = false;
        s.focused.Reset();
    }

    if (AnyPressed({"escape", "ac back", "pad b"})) {
        if (Button* back = TopmostMarked(&Button::backKey)) {
            Press(*back);
        } else {
            s.backUnanswered = true;
        }
    }
    if (AnyPressed({"pad start"})) {
        if (Button* start = TopmostMarked(&Button::startKey)) Press(*start);
    }

    for (const PointerChange& change : Input::PointerChangesThisFrame()) {
        if (change.fingerId == Input::kMouseFinger) s.shown = false;
    }
    if (Gamepad::CursorShown()) s.shown = false;
    if (Input::KeyPressed("tab")) Move(ShiftHeld() ? -1 : 1, std::nullopt);
    // While the keys drive a machine, the arrows, Space and the pad are its own; Tab and Enter
    // still reach a notice that comes up over the level.
    if (!claimed) {
        const std::pair<const char*, glm::vec2> ways[] = {
            {"up", {0, 1}},     {"down", {0, -1}},     {"left", {-1, 0}},     {"right", {1, 0}},
            {"pad up", {0, 1}}, {"pad down", {0, -1}}, {"pad left", {-1, 0}}, {"pad right", {1, 0}}};
        for (const auto& [key, direction] : ways) {
            if (Input::KeyPressed(key)) Move(0, direction);
        }
    }
    if (!s.shown) return;
    // A focused button that a new panel covered, or that went away: the focus starts again
    // from the first button now on the screen.
    SceneObject* focused = s.focused.Get();
    if (!focused || !Finger::Spot(*focused)) {
        auto list = InReadingOrder(ReachableButtons());
        s.focused = list.empty() ? Ref<SceneObject>() : Ref<SceneObject>(&list.front().button->sceneObject());
        focused = s.focused.Get();
    }
    const bool pressed = claimed ? AnyPressed({"return", "keypad enter"})
                                 : AnyPressed({"return", "keypad enter", "space", "pad a"});
    if (focused && pressed) {
        if (Button* b = focused->GetComponent<Button>()) Press(*b);
    }
}

}  // namespace

void ButtonKeys::EnsureInstalled() {
    if (System().Installed()) return;
    UserInterface::EnsureInstalled();  // the pointer dispatch runs first
    S() = State{};
    System().Install(FrameStage::Input, Step);
}

void ButtonKeys::ClaimKeys() {
    EnsureInstalled();
    S().claimed = true;
}

SceneObject* ButtonKeys::Focused() {
    EnsureInstalled();
    return S().shown ? S().focused.Get() : nullptr;
}

std::optional<std::array<glm::vec2, 4>> ButtonKeys::FocusedCorners() {
    SceneObject* focused = Focused();
    if (!focused) return std::nullopt;
    return UiRect::SpaceOf(*focused).Corners();
}

bool ButtonKeys::BackUnanswered() {
    EnsureInstalled();
    return S().backUnanswered;
}

}  // namespace engine
