#pragma once
// A fresh headless world for each test, its own: empty scene, no systems, time at zero, a log
// capture, and helpers to step frames at the fixed headless frame time. TearDown ends what
// the world holds; the world itself goes with the fixture, after whatever the test kept that
// still names it (a script player's frame hook). A test that plays several cases, each from
// the start, gives each a fresh world with FreshWorld.
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    engine::World& world() const { return *world_; }
    // Ends this world (the fixture's TearDown) and builds a new one, set up as the fixture sets
    // up each test's. Whatever the test kept that names the old world must go first.
    void FreshWorld();
    void StepFrames(int frames, float frameSeconds = kFrame);
    // Steps whole frames until at least the given real seconds have passed.
    void StepSeconds(float seconds, float frameSeconds = kFrame);

    std::shared_ptr<engine::LogCapture> log;

private:
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

}  // namespace testing_support
