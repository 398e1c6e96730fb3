#pragma once
// Wall-clock time for things that outlive a run (energy refill). Tests pin it.
#include <chrono>
#include <optional>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Pins Now() to a fixed moment until cleared; only tests and benchmarks use it.
    static void Set(TimePoint now);
    static void Advance(std::chrono::milliseconds by);
    static void Clear();
};

}  // namespace engine
