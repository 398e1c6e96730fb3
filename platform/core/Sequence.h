#pragma once
// Timed sequences: coroutines that wait on game time, real time, a condition or the
// next frame. A component starts them; the world resumes them once per frame after
// Update. A sequence may co_await another Task, which runs to its end first.
//
//   Task Blink() { co_await WaitSeconds(0.5f); ...; co_await NextFrame(); }
//
// g++ 12 destroys a lambda written inside a co_await expression twice: a WaitUntil whose
// lambda owns something (a shared_ptr) must be made on its own line and then awaited.
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace engine {

class Time;

struct Wait {
    enum class Kind { None, GameTime, RealTime, Until, NextFrame };
    Kind kind = Kind::None;
    double until = 0;          // GameTime / RealTime: the seconds to wait, then the deadline
    long frame = 0;            // NextFrame: the frame it was asked in
    std::function<bool()> predicate;

    // Made a deadline in the time of the sequence's world when the sequence awaits it.
    void Anchor(const Time& time);
    bool Ready(const Time& time) const;
};

class Task {
public:
    struct promise_type {
        Wait wait;
        coro::coroutine_handle<promise_type> child;  // a sub-task this one waits for
        const Time* time = nullptr;                  // of the world that runs it

        Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a task runs it at once up to its first wait; the awaiting sequence
    // continues when it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Advances a sequence by one frame of the world whose time it is given (the first step tells
// it that time): resumes it if what it waits on is ready. Returns true when it has run to its
// end.
bool StepTask(Task::Handle h, const Time& time);

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        wait.Anchor(*h.promise().time);
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

WaitAwaiter WaitSeconds(float seconds);      // game time
WaitAwaiter WaitRealSeconds(float seconds);  // real time, runs at time scale 0
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter NextFrame();

}  // namespace engine
