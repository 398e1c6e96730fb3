#pragma once
// What a run reports about a level: when the result panels opened, and a hash of every
// body's pose that equal runs share.
#include <cstdint>
#include <optional>

#include "FrameHook.h"

namespace app {

struct Results {
    std::optional<double> winAt;   // seconds since the run began
    std::optional<double> loseAt;
    bool headless = false;  // no window: the run also ends at a result when no --seconds bounds it

    // Watches the world's panel manager once a frame.
    void Install(engine::World& world);
    std::optional<double> First() const;

private:
    FrameHook hook_;
};

uint64_t PoseHash(const engine::World& world);

}  // namespace app
