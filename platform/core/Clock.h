#pragma once
// Wall-clock time for things that outlive a run (energy refill). Tests pin it, each in its
// own world.
#include <chrono>
#include <optional>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const { return pinned_ ? *pinned_ : std::chrono::system_clock::now(); }
    // Pins Now() to a fixed moment until cleared; only tests and benchmarks use it.
    void Set(TimePoint now) { pinned_ = now; }
    void Advance(std::chrono::milliseconds by) { pinned_ = Now() + by; }
    void Clear() { pinned_.reset(); }

private:
    std::optional<TimePoint> pinned_;
};

}  // namespace engine
