/*
 * Gives the system time unless a moment is pinned, which then stands in for it.
 */
#include "Clock.h"

namespace engine {

namespace {
std::optional<Clock::TimePoint>& Pinned() {
    static std::optional<Clock::TimePoint> pinned;
    return pinned;
}
}  // namespace

Clock::TimePoint Clock::Now() {
    return Pinned() ? *Pinned() : std::chrono::system_clock::now();
}

void Clock::Set(TimePoint now) { Pinned() = now; }

void Clock::Advance(std::chrono::milliseconds by) {
    // On an unpinned clock this also pins it, at the present time plus the step.
    Pinned() = Now() + by;
}

void Clock::Clear() { Pinned().reset(); }

}  // namespace engine
