#pragma once
// A fresh headless world for each test: empty scene, no systems, time at zero, a log
// capture, and helpers to step frames at the fixed headless frame time.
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

    engine::World& world() const { return engine::World::Get(); }
    void StepFrames(int frames, float frameSeconds = kFrame);
    // Steps whole frames until at least the given real seconds have passed.
    void StepSeconds(float seconds, float frameSeconds = kFrame);

    std::shared_ptr<engine::LogCapture> log;
};

// The same clean-up for tests that do not use the fixture.
void ResetEngine();

}  // namespace testing_support
