// Two worlds side by side in one process: each has its own one-of-a-kind game objects (the
// level's manager, its set-up, its target, its countdown) and its own freeze, and what one world's game
// does leaves the other's alone.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
