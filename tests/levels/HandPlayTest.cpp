// The levels won by hand: each recording (levelN-hand.json, played in the window with the mouse
// and keys by someone reading only the screen, and kept with --record) replays in the shipped
// scene, through real physics and frame for frame as it was played, to the win.
#include <string>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "platform/core/World.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

// The levels that have a recording of a win by hand.
constexpr int kHandPlayed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class HandPlay : public testing_support::TestGame, public ::testing::WithParamInterface<int> {};

TEST_P(HandPlay, ItsRecordingWinsTheLevel) {
    const int level = GetParam();
    testing_support::EnterShippedLevel(world(), level);
    const std::string path = "../tests/levels/level" + std::to_string(level) + "-hand.json";
    auto script = app::LoadScript(world().assets().Path(path));
    ASSERT_TRUE(script.has_value()) << path;
    ASSERT_FALSE(script->frameMicros.empty()) << path << " keeps the frame times it was played at";
    app::ScriptPlayer player(world(), *script);
    player.TakeRecordedScreen();
    player.Install();
    app::Results results;
    results.Install(world());
    while (world().time().RealTime() < 300.0 && !results.winAt && !results.loseAt) {
        StepFrames(1, player.NextFrameSecondsOr(1.0f / 60.0f));
    }
    ASSERT_TRUE(results.winAt.has_value()) << "level " << level << " by hand";
    EXPECT_FALSE(results.loseAt.has_value()) << "level " << level;
    EXPECT_FALSE(log->Contains("input script: cannot")) << "every press reached its control";
}

INSTANTIATE_TEST_SUITE_P(Levels, HandPlay, ::testing::ValuesIn(kHandPlayed),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
