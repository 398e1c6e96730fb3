/*
 * Works out where a tween, or a sequence of nested tweens, stands at a given time, and implements
 * the handles that configure them. Goto turns a time into a loop index and a position in that
 * loop, then either applies an eased value or passes local times on to the children. Handle calls
 * lock the node first and do nothing once it is gone.
 */
#include "Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "TweenNode.h"

namespace engine {
namespace detail {

// A sequence lasts until its last child to finish ends, which is less than the sum of the children
// when they overlap.
double TweenNode::CycleDuration() const {
    if (!isSequence) return duration;
    double end = 0;
    for (const Child& c : children) end = std::max(end, c.at + c.node->TotalDuration());
    return end;
}

double TweenNode::TotalDuration() const {
    double cycle = CycleDuration();
    // Tested before the loop count, so an endless tween of zero length totals 0 rather than
    // infinity.
    if (!(cycle > 0)) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return cycle * loops;
}

bool TweenNode::TargetsAlive() const {
    for (const Ref<Object>& t : targets) {
        if (!t) return false;
    }
    return std::all_of(children.begin(), children.end(),
                       [](const Child& c) { return c.node->killed || c.node->TargetsAlive(); });
}

void TweenNode::Goto(double t) {
    double cycle = CycleDuration();
    long index = 0;
    double pos = 0;  // seconds into the current loop
    if (!(cycle > 0)) {
        index = std::max(0, loops - 1);
    } else if (std::isinf(cycle)) {
        // An endless child makes the cycle infinite; the general branch would then compute 0 *
        // infinity, which is NaN.
        pos = t;
    } else if (t >= TotalDuration()) {
        // The end belongs to the last loop: with a 2-second cycle and 3 loops, t = 5 is loop 2 at
        // 1 second and t = 6 is loop 2 at 2 seconds, not loop 3 at 0.
        index = loops - 1;
        pos = cycle;
    } else {
        index = static_cast<long>(std::floor(t / cycle));
        pos = t - static_cast<double>(index) * cycle;
    }
    bool backward = loopType == LoopType::Yoyo && index % 2 == 1;
    if (index != lastCycle) {
        lastCycle = index;
        // The playhead passes the children again in a new loop, so each may be placed at its far
        // end once more.
        for (Child& c : children) c.done = false;
    }

    if (!isSequence) {
        // begin waits for the first Goto, which for a child comes only when the playhead reaches
        // it.
        if (!begun) {
            begun = true;
            if (begin) begin();
        }
        double p = cycle > 0 ? pos / cycle : 1.0;
        if (backward) p = 1.0 - p;
        if (apply) apply(ApplyEase(ease, static_cast<float>(p)));
    } else {
        double local = backward ? cycle - pos : pos;
        // Children the playhead has passed are placed at their far end once; those it has not
        // reached are left alone, so later children (which write last) win a shared target.
        auto place = [&](Child& c) {
            TweenNode& n = *c.node;
            if (n.killed) return;
            double ct = local - c.at;
            double total = n.TotalDuration();
            if (!backward) {
                if (ct < 0) return;
                if (ct >= total) {
                    if (c.done) return;
                    c.done = true;
                    n.Goto(total);
                    // Called on the forward pass only; the backward pass just returns the child to
                    // its start.
                    if (n.onComplete) n.onComplete();
                    return;
                }
            } else {
                if (ct > total) return;
                if (ct <= 0) {
                    if (c.done) return;
                    c.done = true;
                    n.Goto(0);
                    return;
                }
            }
            c.done = false;
            n.Goto(ct);
        };
        if (backward) {
            // Runs from the last child to the first, so the earlier ones, toward which the
            // playhead moves, write last.
            for (auto it = children.rbegin(); it != children.rend(); ++it) place(*it);
        } else {
            for (Child& c : children) place(c);
        }
    }
    if (onUpdate) onUpdate();
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (auto n = Node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Node()) {
        // A count of 0 becomes 1, so Goto's loops - 1 is never negative for a finite tween.
        n->loops = loops < 0 ? kEndless : std::max(1, loops);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto n = Node()) n->id = std::move(id);
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto n = Node()) n->realTime = realTime;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto n = Node()) n->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto n = Node()) n->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (auto n = Node()) n->targets.emplace_back(&target);
    return *this;
}

void Tween::Pause() {
    if (auto n = Node()) n->paused = true;
}

void Tween::Play() {
    if (auto n = Node()) n->paused = false;
}

void Tween::Kill() {
    // Only marks the node, which may live on for a while, so IsActive tests this flag as well.
    if (auto n = Node()) n->killed = true;
}

bool Tween::IsActive() const {
    auto n = Node();
    return n && !n->killed;
}

bool Tween::IsPlaying() const {
    auto n = Node();
    return n && !n->killed && !n->paused;
}

float Tween::Duration() const {
    auto n = Node();
    return n ? static_cast<float>(n->CycleDuration()) : 0.0f;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    Add(tween, false);
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    Add(tween, true);
    return *this;
}

void TweenSequence::Add(const Tween& tween, bool join) {
    auto seq = Node();
    auto child = tween.Node();
    if (!seq || !child || child == seq || child->inSequence || child->killed) return;
    // From now on the sequence drives it; its world's tween stage lets go of it.
    child->inSequence = true;
    // With appendAt at 2, appending a 1-second tween starts it at 2 and moves appendAt to 3;
    // joining a 3-second one then also starts at 2 and moves appendAt to 5. The start is fixed
    // here, so lengthening an earlier child later does not shift the ones after it.
    double at = join ? seq->joinAt : seq->appendAt;
    seq->children.push_back({child, at});
    seq->joinAt = at;
    seq->appendAt = std::max(seq->appendAt, at + child->TotalDuration());
}

}  // namespace engine
