/*
 * Plays the controller's clips on the objects below the animator, one clock per layer. Each frame
 * Update moves a layer's clock with Advance, which fires the events passed on the way and may
 * change state, and then Pose writes the pose of whatever state the layer ended in. The controller
 * is shared and only read here; parameter values and clocks belong to this animator. Listeners run
 * in the middle of Advance and may call Play, so Advance looks for a changed state before it tries
 * transitions. Layers are posed in order, so a later layer overwrites an earlier one where both
 * key the same part.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// The keys either side of t and how far t lies between them.
template <class V>
bool Bracket(const std::vector<AnimationKey<V>>& keys, float t, size_t& a, size_t& b, float& f) {
    if (keys.empty()) return false;
    // The keys must be sorted by time for this search. With keys at 0, 1 and 3 and t = 1.5 it
    // finds the key at 3, so a = 1, b = 2 and f = 0.5 / 2 = 0.25. Before the first key or from the
    // last one on, a and b are the same key and the pose holds still there.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimationKey<V>& k) { return x < k.time; });
    if (next == keys.begin()) {
        a = b = 0;
        f = 0.0f;
    } else if (next == keys.end()) {
        a = b = keys.size() - 1;
        f = 0.0f;
    } else {
        b = static_cast<size_t>(next - keys.begin());
        a = b - 1;
        float span = keys[b].time - keys[a].time;
        f = span > 0.0f ? (t - keys[a].time) / span : 1.0f;
    }
    return true;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    // An empty controller stands in for a null one, so the other methods can read its layers
    // without a null check.
    if (!controller_) controller_ = std::make_shared<AnimatorController>();
    // These are copies, so setting a parameter here leaves the controller and its other animators
    // as they were.
    floats_ = controller_->floats;
    ints_ = controller_->ints;
    bools_ = controller_->bools;
    playing_.resize(controller_->layers.size());
}

// The setters and getters may use their iterator only when this returns true. The list of names
// already warned about is shared by all three parameter types: a name reported as a missing float
// is not reported again as a missing bool.
bool Animator::Declared(const std::string& name, bool known) const {
    if (known) return true;
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
        unknown_.push_back(name);
        Log::Warning("animator of " + sceneObject().name + " has no parameter \"" + name + "\"");
    }
    return false;
}

void Animator::SetFloat(const std::string& name, float value) {
    auto it = floats_.find(name);
    if (Declared(name, it != floats_.end())) it->second = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    auto it = ints_.find(name);
    if (Declared(name, it != ints_.end())) it->second = value;
}
void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (Declared(name, it != bools_.end())) it->second = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return Declared(name, it != floats_.end()) ? it->second : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return Declared(name, it != ints_.end()) ? it->second : 0;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return Declared(name, it != bools_.end()) && it->second;
}

// The search goes layer by layer and stops at the first match, so a name used in two layers always
// means the earlier one. A state that is already playing is started again.
void Animator::Play(const std::string& state, float normalizedTime) {
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const auto& states = controller_->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].name != state) continue;
            // The fraction becomes seconds: 0.5 of a 2 second clip enters at 1 second. Posing
            // right away shows the new state without waiting for the next Update.
            Enter(static_cast<int>(l), static_cast<int>(s), std::clamp(normalizedTime, 0.0f, 1.0f) * states[s].clip.length);
            Pose(static_cast<int>(l));
            return;
        }
    }
    Log::Warning("animator of " + sceneObject().name + " has no state \"" + state + "\"");
}

const std::string& Animator::CurrentState(int layer) const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    if (layer < 0 || layer >= static_cast<int>(playing_.size()) || controller_->layers[static_cast<size_t>(layer)].states.empty()) return none;
    return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(playing_[static_cast<size_t>(layer)].state)].name;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(playing_.size()) || controller_->layers[static_cast<size_t>(layer)].states.empty()) return 0.0f;
    const Playing& p = playing_[static_cast<size_t>(layer)];
    float length = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)].clip.length;
    // A clip without length counts as fully played, as it does for exit times in Advance.
    return length > 0.0f ? p.time / length : 1.0f;
}

void Animator::OnStart() {
    // Only poses: no time passes and no event fires, so events at time 0 stay due for the first
    // Update.
    for (size_t l = 0; l < playing_.size(); ++l) Pose(static_cast<int>(l));
}

void Animator::Update() {
    float dt = world().time().DeltaTime();
    for (size_t l = 0; l < playing_.size(); ++l) {
        if (controller_->layers[l].states.empty()) continue;
        Advance(static_cast<int>(l), dt);
        Pose(static_cast<int>(l));
    }
}

void Animator::Enter(int layer, int state, float time) {
    Playing& p = playing_[static_cast<size_t>(layer)];
    p.state = state;
    p.time = time;
    p.entered = true;
}

void Animator::Advance(int layer, float dt) {
    const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
    Playing& p = playing_[static_cast<size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<size_t>(p.state)];
    // The rate may be negative, which plays the clip backwards. An undeclared speed parameter
    // reads as 0 and holds the clip still.
    float rate = s.speed * (s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter));
    const AnimationClip& clip = s.clip;
    float from = p.time;
    float to = from + dt * rate;
    bool includeFrom = p.entered;
    // Cleared before any event fires, so that an Enter made from a listener leaves the flag set
    // for the next frame.
    p.entered = false;
    if (clip.loop && clip.length > 0.0f && (to >= clip.length || to < 0.0f)) {
        // Round the end: the events to it, then those from the other end on.
        float wrapped = to - std::floor(to / clip.length) * clip.length;
        if (to >= clip.length) {
            Fire(clip, from, clip.length, includeFrom);
            Fire(clip, 0.0f, wrapped, true);
        } else {
            Fire(clip, from, 0.0f, includeFrom);
            Fire(clip, clip.length, wrapped, true);
        }
        to = wrapped;
    } else {
        // A clip that does not loop stops at its end, or at 0 when played backwards, and stays in
        // that state until a transition or Play leaves it.
        to = std::clamp(to, 0.0f, clip.length);
        Fire(clip, from, to, includeFrom);
    }
    p.time = to;
    // An event may have played another state already; its transitions wait for the next frame.
    if (&l.states[static_cast<size_t>(p.state)] != &s) return;
    // Measured after wrapping, so on a looping clip an exit time refers to the current round, not
    // to all the time spent in the state.
    float done = clip.length > 0.0f ? p.time / clip.length : 1.0f;
    // List order is priority: the first transition that may go is taken, at most one per frame.
    // One without conditions passes the condition test at once and depends on its exit time alone.
    for (const AnimatorTransition& t : s.transitions) {
        if (t.exitTime >= 0.0f && done < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); })) continue;
        auto target = std::find_if(l.states.begin(), l.states.end(), [&](const AnimatorState& x) { return x.name == t.to; });
        if (target == l.states.end()) {
            Log::Warning("animator of " + sceneObject().name + " has no state \"" + t.to + "\"");
            // A transition to a missing state does not block the ones listed after it.
            continue;
        }
        Enter(layer, static_cast<int>(target - l.states.begin()), 0.0f);
        break;
    }
}

void Animator::Fire(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty()) return;
    // Gathered before the first call, so the loop over the components is over by the time listener
    // code runs.
    std::vector<AnimationEventListener*> listeners;
    for (const auto& c : sceneObject().Components()) {
        if (auto* l = dynamic_cast<AnimationEventListener*>(c.get())) listeners.push_back(l);
    }
    // The start of the range is left out and its end included, so an event on the border of two
    // frames fires once: at 0.5 it fires in the step 0.4 to 0.5 and not in 0.5 to 0.6. includeFrom
    // adds the start for a state just entered or a clip just wrapped. Due events fire in list
    // order, not sorted by time.
    bool forward = to >= from;
    for (const AnimationEvent& e : clip.events) {
        bool due = forward ? ((e.time > from || (includeFrom && e.time == from)) && e.time <= to)
                           : ((e.time < from || (includeFrom && e.time == from)) && e.time >= to);
        if (!due) continue;
        for (AnimationEventListener* l : listeners) l->OnAnimationEvent(e.function, e.intParameter);
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    using Mode = AnimatorCondition::Mode;
    switch (c.mode) {
    // An undeclared parameter reads as false, so If fails on it and IfNot holds.
    case Mode::If: return GetBool(c.parameter);
    case Mode::IfNot: return !GetBool(c.parameter);
    default: break;
    }
    // If an integer and a float share the name, the integer is the one compared.
    float v = ints_.count(c.parameter) ? static_cast<float>(GetInteger(c.parameter)) : GetFloat(c.parameter);
    switch (c.mode) {
    case Mode::Equals: return v == c.threshold;
    case Mode::NotEqual: return v != c.threshold;
    case Mode::Greater: return v > c.threshold;
    case Mode::Less: return v < c.threshold;
    default: return false;
    }
}

SceneObject* Animator::Part(const std::string& name) {
    // A found part is remembered and used as long as its reference still holds; after that the
    // tree is searched again.
    auto it = parts_.find(name);
    if (it != parts_.end() && it->second) return it->second.Get();
    // Depth first, beginning with the animator's own object, so of several objects with the name
    // the first in child order wins. The std::function lets the lambda call itself.
    std::function<SceneObject*(Transform&)> find = [&](Transform& t) -> SceneObject* {
        if (t.sceneObject().name == name) return &t.sceneObject();
        for (Transform* c : t.Children()) {
            if (SceneObject* below = find(*c)) return below;
        }
        return nullptr;
    };
    SceneObject* found = find(transform());
    // The warning is given on the first lookup only. A miss is stored as null, which silences
    // later ones but still searches on each call, so a part added later is found.
    if (!found && it == parts_.end()) Log::Warning("animator of " + sceneObject().name + " finds no part \"" + name + "\"");
    parts_[name] = found;
    return found;
}

void Animator::Pose(int layer) {
    const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
    if (l.states.empty()) return;
    const Playing& p = playing_[static_cast<size_t>(layer)];
    const AnimationClip& clip = l.states[static_cast<size_t>(p.state)].clip;
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject* part = Part(track.part);
        if (!part) continue;
        size_t a = 0, b = 0;
        float f = 0.0f;
        // Bracket returns false for an empty key list, which leaves the part's rotation as it is;
        // the position below works the same way.
        if (Bracket(track.rotation, p.time, a, b, f)) {
            part->transform().SetLocalRotation(glm::slerp(track.rotation[a].value, track.rotation[b].value, f));
        }
        if (Bracket(track.position, p.time, a, b, f)) {
            const glm::vec3& x = track.position[a].value;
            const glm::vec3& y = track.position[b].value;
            part->transform().SetLocalPosition({Blend(x.x, y.x, f), Blend(x.y, y.y, f), Blend(x.z, y.z, f)});
        }
    }
}

}  // namespace engine
