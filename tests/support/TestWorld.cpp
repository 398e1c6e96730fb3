#include "TestWorld.h"

#include <cmath>

namespace testing_support {

void TestWorld::SetUp() {
    engine::Log::ClearSinks();  // the log is the one thing a world does not hold
    engine::Log::EnableConsole(false);
    log = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(log);
}

void TestWorld::TearDown() {
    world_->Reset();
    engine::Log::ClearSinks();
    engine::Log::EnableConsole(true);
}

void TestWorld::FreshWorld() {
    TearDown();
    world_.reset();  // the old one ends before the new one begins
    world_ = std::make_unique<engine::World>();
    SetUp();
}

void TestWorld::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) world().Frame(frameSeconds);
}

void TestWorld::StepSeconds(float seconds, float frameSeconds) {
    // One second at 1/60 can divide to slightly more than 60, which would round up to 61 frames;
    // the small subtraction keeps it at 60.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4f));
    StepFrames(frames, frameSeconds);
}

}  // namespace testing_support
