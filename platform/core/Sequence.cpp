/*
 * Decides when a suspended sequence may go on, and resumes it. Awaiting a WaitAwaiter stores its
 * Wait in the promise, which StepTask tests before resuming; awaiting a Task that does not finish
 * at once stores a child handle, and StepTask drives that child first.
 */
#include "Sequence.h"

#include "Time.h"

namespace engine {

bool Wait::Ready() const {
    switch (kind) {
        case Kind::None: return true;
        // The slack accepts a deadline that summed frame times miss by a rounding error.
        case Kind::GameTime: return Time::GameTime() >= until - 1e-9;
        case Kind::RealTime: return Time::RealTime() >= until - 1e-9;
        case Kind::Until: return !predicate || predicate();
        case Kind::NextFrame: return Time::FrameCount() > frame;
    }
    return true;
}

bool Task::await_suspend(Handle parent) {
    Handle child = Release();
    // False lets the parent carry on without suspending; true leaves it suspended, with its
    // promise owning the child.
    if (!child) return false;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    return true;
}

bool StepTask(Task::Handle h) {
    auto& p = h.promise();
    if (p.child) {
        // When the child ends, the parent resumes in this same step, not a frame later.
        if (!StepTask(p.child)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!p.wait.Ready()) {
        return false;
    }
    // Cleared before resuming, because the coroutine stores its next wait during resume().
    p.wait = Wait{};
    h.resume();
    return h.done();
}

WaitAwaiter WaitSeconds(float seconds) {
    Wait w;
    w.kind = Wait::Kind::GameTime;
    w.until = Time::GameTime() + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitRealSeconds(float seconds) {
    Wait w;
    w.kind = Wait::Kind::RealTime;
    w.until = Time::RealTime() + seconds;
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
    w.frame = Time::FrameCount();
    return {std::move(w)};
}

}  // namespace engine
