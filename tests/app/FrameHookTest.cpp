// The test systems the app installs go with their owners: a script, a recorder or a results
// watch that is gone leaves no hook reaching into freed memory (the sanitizers would say).
#include <gtest/gtest.h>

#include <memory>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "platform/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using FrameHooks = testing_support::TestWorld;

TEST_F(FrameHooks, AScriptThatIsGoneFeedsNoMoreKeys) {
    auto script = std::make_unique<app::ScriptPlayer>(world(), app::InputScript{{{0.1, "key_down", "w", 0}}});
    script->Install();
    script.reset();
    StepFrames(20);
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("w"));
}

TEST_F(FrameHooks, ARecorderAndAResultsWatchThatAreGoneAreNotCalled) {
    auto recorder = std::make_unique<app::ScriptRecorder>(world());
    recorder->Install();
    auto results = std::make_unique<app::Results>();
    results->Install(world());
    app::Results snapshot = *results;  // a copy is a record, and watches nothing
    recorder.reset();
    results.reset();
    world().Part<engine::Input>().KeyDown("w");
    StepFrames(3);
    EXPECT_FALSE(snapshot.First().has_value());
}

TEST_F(FrameHooks, AScriptStillHookedPlaysItsEvents) {
    app::ScriptPlayer script(world(), app::InputScript{{{0.1, "key_down", "w", 0}}});
    script.Install();
    StepFrames(20);
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("w"));
}

}  // namespace
