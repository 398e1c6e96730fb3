// Two worlds side by side in one process: each has its own one-of-a-kind game objects (the
// level's manager, its set-up, its target, its countdown) and its own freeze, and what one world's game
// does leaves the other's alone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "platform/host/RecordingHost.h"
#include "tests/levels/PoseHashes.h"
#include "tests/support/TempDir.h"

#include "gameplay/GameMangere.h"
#include "gameplay/LevelMangere.h"
#include "gameplay/SiteTarget.h"
#include "gameplay/Timer.h"
#include "machines/LevelFlow.h"
#include "platform/core/World.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/GameFreeze.h"

namespace {

using game::GameFreeze;
using Reason = GameFreeze::Reason;
using TwoWorlds = testing_support::TestGame;

TEST_F(TwoWorlds, EachKeepsItsOwnLevelObjectsAndItsOwnFreezeAndEndsWithoutTheOther) {
    testing_support::EnterShippedLevel(world(), 1);
    StepFrames(2);
    game::GameMangere* here = game::GameMangere::instance.In(world());
    ASSERT_NE(here, nullptr);
    ASSERT_NE(game::LevelMangere::instance.In(world()), nullptr);
    ASSERT_NE(game::SiteTarget::instance.In(world()), nullptr);
    ASSERT_NE(game::Timer::instance.In(world()), nullptr);

    auto second = std::make_unique<engine::World>();
    engine::World& other = *second;
    EXPECT_EQ(game::GameMangere::instance.In(other), nullptr) << "a new world has no level of its own";
    EXPECT_EQ(game::LevelMangere::instance.In(other), nullptr);
    EXPECT_EQ(game::SiteTarget::instance.In(other), nullptr);
    EXPECT_EQ(game::Timer::instance.In(other), nullptr);
    EXPECT_EQ(game::LevelFlow::current.In(other), nullptr);

    // A manager of the other world's own, over a wall still standing there.
    other.CreateObject("Brick").tag = "Destructible";
    auto* there = other.CreateObject("GameManager").AddComponent<game::GameMangere>();
    other.Frame(1.0f / 60.0f);
    EXPECT_EQ(game::GameMangere::instance.In(other), there);
    EXPECT_EQ(game::LevelFlow::current.In(other), there);
    EXPECT_EQ(game::GameMangere::instance.In(world()), here) << "the first world keeps its own manager";
    EXPECT_EQ(game::LevelFlow::current.In(world()), here);

    auto& freezeHere = world().Part<GameFreeze>();
    auto& freezeThere = other.Part<GameFreeze>();
    here->Pause_function();
    EXPECT_TRUE(freezeHere.Held(Reason::Pause));
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    EXPECT_FALSE(freezeThere.Held(Reason::Pause)) << "pausing one world's level leaves the other running";
    EXPECT_EQ(other.time().GameSpeed(), 1.0f);
    there->Pause_function();
    here->Resume_function();
    EXPECT_FALSE(freezeHere.Held(Reason::Pause));
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    EXPECT_TRUE(freezeThere.Held(Reason::Pause)) << "resuming one world's level leaves the other paused";
    EXPECT_EQ(other.time().GameSpeed(), 0.0f);
    EXPECT_FALSE(here->GamePause);
    EXPECT_TRUE(there->GamePause);

    second.reset();
    EXPECT_EQ(game::GameMangere::instance.In(world()), here) << "the other world ending leaves this one's manager";
    StepFrames(2);
    EXPECT_EQ(game::GameMangere::instance.In(world()), here);
    EXPECT_FALSE(freezeHere.Held(Reason::Pause));
}

// A level played from its script in a world of its own, a frame at a time, as the levels'
// tests play it: until its result panel has been up a second.
struct ScriptedRun {
    explicit ScriptedRun(int level) : level(level) {
        host = testing_support::SetUpTestGame(world, dataFolder);
        testing_support::EnterShippedLevel(world, level);
        const std::string script = "level" + std::to_string(level) + ".json";
        auto events = app::LoadScript(world.assets().Path("../tests/levels/" + script));
        EXPECT_TRUE(events.has_value()) << script;
        player.emplace(world, events.value_or(app::InputScript{}));
        player->Install();
        player->TakeRecordedScreen();
        results.Install(world);
    }
    bool Over() const {
        const double now = world.time().RealTime();
        const auto first = results.First();
        return now >= 400.0 || (first && now >= *first + 1.0);
    }
    void Frame() { world.Frame(player->NextFrameSecondsOr(1.0f / 60.0f)); }

    int level;
    testing_support::TempDir dataFolder;  // outlives the world
    engine::World world;
    std::shared_ptr<engine::RecordingHost> host;
    std::optional<app::ScriptPlayer> player;  // hooked into the world: goes before it
    app::Results results;
};

// Two levels played at once, a frame of one and then a frame of the other, each in a world of
// its own beside this test's (left empty): each wins and ends in the pose its script ends in
// when played alone.
TEST_F(TwoWorlds, TwoLevelsPlayedFrameByFrameInTurnEachEndInTheirOwnRecordedPose) {
    const size_t here = world().Objects().size();
    ScriptedRun first(1);
    ScriptedRun second(9);
    while (!first.Over() || !second.Over()) {
        if (!first.Over()) first.Frame();
        if (!second.Over()) second.Frame();
    }
    for (ScriptedRun* run : {&first, &second}) {
        ASSERT_TRUE(run->results.winAt.has_value()) << "level " << run->level;
        EXPECT_FALSE(run->results.loseAt.has_value()) << "level " << run->level;
        EXPECT_EQ(std::to_string(app::PoseHash(run->world)), levels_test::RecordedPoseHash(run->world.assets(), run->level))
            << "level " << run->level << " played beside another ends in another pose than played alone";
    }
    EXPECT_EQ(world().Objects().size(), here) << "neither level reached this test's world";
}

}  // namespace
