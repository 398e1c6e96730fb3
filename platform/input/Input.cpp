/*
 * Turns a stream of key and pointer events into state that holds still for one frame. The feed
 * methods only append to queue_; Step, run by the world at its input stage, takes events from the
 * front, updates the held keys and touches, and rebuilds the pressed, released and pointer-change
 * records that the queries read. Events it leaves stay queued in order for the next frame. Axes
 * bypass the queue: SetAxis stores at once, and Axis adds the stored values to what the held keys
 * give.
 */
#include "Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

std::string Lower(std::string_view name) {
    std::string out(name);
    // Goes through unsigned char because std::tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Input::Input(World& world) : world_(world), system_(world.AddSystem(FrameStage::Input, [this] { Step(); })) {}

// The world drops its systems before its parts; this covers a part dropped on its own.
Input::~Input() { world_.RemoveSystem(system_); }

Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// Takes the queued events for this frame: every event up to the first one that would be a
// second press or release of a key or finger in the same frame; moves merge.
void Input::Step() {
    // Touches that ended stayed readable for one frame and go now. This must precede the loop
    // below, which would turn Ended into Stationary and leave the finger down.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    down_.clear();
    up_.clear();
    changes_.clear();

    std::set<std::string> keysChanged;
    std::set<int> fingersBegan;
    std::set<int> fingersEnded;
    size_t taken = 0;
    // With "a" down and "a" up both queued, the first frame takes the press and stops at the
    // release, the next takes the release. A tap shorter than a frame is therefore still seen as
    // held once.
    for (; taken < queue_.size(); ++taken) {
        const Event& e = queue_[taken];
        if (e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) {
            if (keysChanged.contains(e.key)) break;
            bool press = e.kind == Event::Kind::KeyDown;
            if (press == held_.contains(e.key)) continue;  // repeats and stray releases
            keysChanged.insert(e.key);
            if (press) {
                held_.insert(e.key);
                down_.insert(e.key);
            } else {
                held_.erase(e.key);
                up_.insert(e.key);
            }
            continue;
        }
        // Looked up anew for each event, since a push_back into touches_ can move the elements and
        // leave an older pointer dangling.
        Touch* touch = FindTouch(e.fingerId);
        bool isDown = touch && touch->phase != TouchPhase::Ended;
        if (e.kind == Event::Kind::PointerDown) {
            // A new press waits until the ended touch has been erased, so touches_ holds at most
            // one entry per finger and FindTouch is unambiguous.
            if (fingersEnded.contains(e.fingerId)) break;
            if (isDown) continue;
            fingersBegan.insert(e.fingerId);
            touches_.push_back(Touch{e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
            changes_.push_back({PointerChange::Kind::Down, e.fingerId, e.position});
        } else if (e.kind == Event::Kind::PointerMove) {
            if (isDown) {
                // Steps add up over the frame: x going 10, 14, 20 in two moves gives a delta of
                // 10, while changes_ keeps both moves.
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                // A finger that lands and moves in one frame stays Began, so its start is not
                // hidden.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            changes_.push_back({PointerChange::Kind::Move, e.fingerId, e.position});
        } else {
            // A release waits a frame when the press was taken in this one; otherwise Began would
            // be overwritten by Ended before anyone read it.
            if (fingersBegan.contains(e.fingerId)) break;
            if (!isDown) continue;
            fingersEnded.insert(e.fingerId);
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = TouchPhase::Ended;
            changes_.push_back({PointerChange::Kind::Up, e.fingerId, e.position});
        }
    }
    // The event that stopped the loop is not counted in taken, so it stays and comes first next
    // frame.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
}

float Input::KeyAxis(std::string_view name) const {
    auto held = [this](const char* key) { return held_.contains(key) ? 1.0f : 0.0f; };
    if (name == "Horizontal") {
        // The larger of two keys for one direction counts, so "right" with "d" gives 1, not 2;
        // "right" with "a" cancels to 0.
        return std::max(held("right"), held("d")) - std::max(held("left"), held("a"));
    }
    if (name == "Vertical") return std::max(held("up"), held("w")) - std::max(held("down"), held("s"));
    return 0.0f;
}

bool Input::KeyHeld(std::string_view name) const { return held_.contains(Lower(name)); }

bool Input::KeyPressed(std::string_view name) const { return down_.contains(Lower(name)); }

bool Input::KeyReleased(std::string_view name) const { return up_.contains(Lower(name)); }

std::vector<std::string> Input::KeysPressed() const { return {down_.begin(), down_.end()}; }

std::vector<std::string> Input::KeysReleased() const { return {up_.begin(), up_.end()}; }

// Clamps only the final sum: a held "d" and a stick at 0.5 make 1.5, read as 1, while a stick at
// -0.5 brings it to 0.5.
float Input::Axis(std::string_view name) const {
    float sum = KeyAxis(name);
    if (auto it = axes_.find(name); it != axes_.end()) {
        for (const auto& [source, value] : it->second) sum += value;
    }
    return std::clamp(sum, -1.0f, 1.0f);
}

void Input::SetAxis(const std::string& name, float value) { SetAxis(name, "script", value); }

void Input::SetAxis(const std::string& name, const std::string& source, float value) {
    // A NaN from a broken feed would stick the axis; it reads as centred.
    axes_[name][source] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// Lists "Horizontal" and "Vertical" only once some source has set them; keys alone add no entry.
std::vector<std::string> Input::AxisNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sources] : axes_) names.push_back(name);
    return names;
}

void Input::KeyDown(std::string_view name) { queue_.push_back({Event::Kind::KeyDown, Lower(name)}); }
void Input::KeyUp(std::string_view name) { queue_.push_back({Event::Kind::KeyUp, Lower(name)}); }
void Input::PointerDown(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerDown, {}, fingerId, position});
}
void Input::PointerMove(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerMove, {}, fingerId, position});
}
void Input::PointerUp(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Kind::PointerUp, {}, fingerId, position});
}

}  // namespace engine
