/*
 * Steps coroutines once per frame and decides when their waits are over. An awaiter stores a wait
 * in the coroutine's promise, and StepTask resumes the coroutine once that wait is ready. A parent
 * with a child task steps the child instead and goes on when it ends.
 */
#include "Sequence.h"

#include "Time.h"

namespace engine {

void Wait::Anchor(const Time& time) {
    // Turns a duration into a deadline: 0.5 seconds awaited at game time 10 becomes 10.5.
    if (kind == Kind::GameTime) until += time.GameTime();
    if (kind == Kind::RealTime) until += time.RealTime();
    if (kind == Kind::NextFrame) frame = time.FrameCount();
}

bool Wait::Ready(const Time& time) const {
    switch (kind) {
        case Kind::None: return true;
        // The small tolerance keeps rounding in the summed time from costing an extra frame.
        case Kind::GameTime: return time.GameTime() >= until - 1e-9;
        case Kind::RealTime: return time.RealTime() >= until - 1e-9;
        case Kind::Until: return !predicate || predicate();
        case Kind::NextFrame: return time.FrameCount() > frame;
    }
    return true;
}

bool Task::await_suspend(Handle parent) {
    Handle child = Release();
    // Returning false resumes the parent at once, here for an empty task and below for one that
    // ended without waiting.
    if (!child) return false;
    // Must precede the resume, since the child's first wait is anchored to this time.
    child.promise().time = parent.promise().time;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    // From here the parent's promise owns the child and destroys it if the parent is dropped
    // early.
    parent.promise().child = child;
    return true;
}

bool StepTask(Task::Handle h, const Time& time) {
    auto& p = h.promise();
    p.time = &time;
    if (p.child) {
        if (!StepTask(p.child, time)) return false;
        p.child.destroy();
        // Cleared so the promise's destructor does not destroy the child again; the parent then
        // resumes in this same frame.
        p.child = {};
    } else if (!p.wait.Ready(time)) {
        return false;
    }
    // Reset before resuming, because the resumed code may store its next wait here.
    p.wait = Wait{};
    h.resume();
    return h.done();
}

WaitAwaiter WaitSeconds(float seconds) {
    Wait w;
    w.kind = Wait::Kind::GameTime;
    w.until = seconds;
    return {std::move(w)};
}

WaitAwaiter WaitRealSeconds(float seconds) {
    Wait w;
    w.kind = Wait::Kind::RealTime;
    w.until = seconds;
    return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

WaitAwaiter NextFrame() {
    Wait w;
    w.kind = Wait::Kind::NextFrame;
    return {std::move(w)};
}

}  // namespace engine
