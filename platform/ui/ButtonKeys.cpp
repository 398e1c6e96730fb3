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
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

struct Reachable {
    Button* button;
    glm::vec2 centre;
    RectSpace space;
};

// Every button a finger could press now, at the place it would land.
std::vector<Reachable> ReachableButtons(const World& world, const Finger& finger) {
    std::vector<Reachable> out;
    for (Button* b : world.FindAllComponents<Button>()) {
        if (!b->IsInteractable()) continue;
        if (auto spot = finger.Spot(b->sceneObject())) out.push_back({b, *spot, UiRect::SpaceOf(b->sceneObject())});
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

// The topmost reachable button of those marked for a key, by drawing order.
Button* TopmostMarked(const std::vector<Reachable>& reachable, const UserInterface& ui, bool Button::*mark) {
    std::vector<Reachable> marked;
    for (const Reachable& r : reachable) {
        if (r.button->*mark) marked.push_back(r);
    }
    if (marked.empty()) return nullptr;
    std::map<const SceneObject*, size_t> drawn;
    auto list = ui.DrawList();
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

}  // namespace

ButtonKeys::ButtonKeys(World& world)
    : world_(world),
      ui_(world.Part<UserInterface>()),  // made first, so the pointer dispatch runs before the keys
      input_(world.Part<Input>()),
      finger_(world.Part<Finger>()),
      system_(world.AddSystem(FrameStage::Input, [this] { Step(); })) {}

// The world drops its systems before its parts; this covers a part dropped on its own.
ButtonKeys::~ButtonKeys() { world_.RemoveSystem(system_); }

void ButtonKeys::Move(int step, std::optional<glm::vec2> direction) {
    auto list = InReadingOrder(ReachableButtons(world_, finger_));
    if (list.empty()) {
        focused_.Reset();
        return;
    }
    long at = IndexOf(list, focused_.Get());
    world_.Part<Gamepad>().HideCursor();
    // The first key only shows the focus where it stands, or on the first button.
    if (!shown_ || at < 0) {
        shown_ = true;
        if (at < 0) focused_ = Ref<SceneObject>(&list.front().button->sceneObject());
        return;
    }
    if (direction) {
        if (const Reachable* next = Toward(list, list[static_cast<size_t>(at)], *direction)) {
            focused_ = Ref<SceneObject>(&next->button->sceneObject());
        }
        return;
    }
    long n = static_cast<long>(list.size());
    focused_ = Ref<SceneObject>(&list[static_cast<size_t>(((at + step) % n + n) % n)].button->sceneObject());
}

void ButtonKeys::Press(Button& button) { finger_.Tap(button.sceneObject(), finger_.NewId()); }

bool ButtonKeys::AnyPressed(std::initializer_list<const char*> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](const char* k) { return input_.KeyPressed(k); });
}

void ButtonKeys::Step() {
    const bool claimed = claimed_;
    claimed_ = false;
    backUnanswered_ = false;
    // A new scene starts without a focus: the next key shows it on its first button, not on
    // whatever the screens in between left it on.
    const std::string& scene = world_.Part<Scenes>().Active().name;
    if (scene != scene_) {
        scene_ = scene;
        shown_ = false;
        focused_.Reset();
    }

    if (AnyPressed({"escape", "ac back", "pad b"})) {
        if (Button* back = TopmostMarked(ReachableButtons(world_, finger_), ui_, &Button::backKey)) {
            Press(*back);
        } else {
            backUnanswered_ = true;
        }
    }
    if (AnyPressed({"pad start"})) {
        if (Button* start = TopmostMarked(ReachableButtons(world_, finger_), ui_, &Button::startKey)) Press(*start);
    }

    for (const PointerChange& change : input_.PointerChangesThisFrame()) {
        if (change.fingerId == Input::kMouseFinger) shown_ = false;
    }
    // Asked without making the gamepad: a world that never had one shows no cursor.
    if (const Gamepad* pad = world_.PartIfMade<Gamepad>(); pad && pad->CursorShown()) shown_ = false;
    if (input_.KeyPressed("tab")) Move(input_.KeyHeld("left shift") || input_.KeyHeld("right shift") ? -1 : 1, std::nullopt);
    // While the keys drive a machine, the arrows, Space and the pad are its own; Tab and Enter
    // still reach a notice that comes up over the level.
    if (!claimed) {
        const std::pair<const char*, glm::vec2> ways[] = {
            {"up", {0, 1}},     {"down", {0, -1}},     {"left", {-1, 0}},     {"right", {1, 0}},
            {"pad up", {0, 1}}, {"pad down", {0, -1}}, {"pad left", {-1, 0}}, {"pad right", {1, 0}}};
        for (const auto& [key, direction] : ways) {
            if (input_.KeyPressed(key)) Move(0, direction);
        }
    }
    if (!shown_) return;
    // A focused button that a new panel covered, or that went away: the focus starts again
    // from the first button now on the screen.
    SceneObject* focused = focused_.Get();
    if (!focused || !finger_.Spot(*focused)) {
        auto list = InReadingOrder(ReachableButtons(world_, finger_));
        focused_ = list.empty() ? Ref<SceneObject>() : Ref<SceneObject>(&list.front().button->sceneObject());
        focused = focused_.Get();
    }
    const bool pressed = claimed ? AnyPressed({"return", "keypad enter"})
                                 : AnyPressed({"return", "keypad enter", "space", "pad a"});
    if (focused && pressed) {
        if (Button* b = focused->GetComponent<Button>()) Press(*b);
    }
}

std::optional<std::array<glm::vec2, 4>> ButtonKeys::FocusedCorners() const {
    SceneObject* focused = Focused();
    if (!focused) return std::nullopt;
    return UiRect::SpaceOf(*focused).Corners();
}

}  // namespace engine
