// The level's time stands while anything holds it; one panel closing never starts the clock
// under another.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/GameFreeze.h"

namespace {

using game::GameFreeze;
using Reason = GameFreeze::Reason;
using GameFreezes = testing_support::TestGame;

TEST_F(GameFreezes, TimeRunsOnlyOnceTheLastHolderLetsGo) {
    GameFreeze& freeze = world().Part<GameFreeze>();
    freeze.Hold(Reason::Result);  // a won level
    freeze.Hold(Reason::Reward);  // a lucky bag over it
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    freeze.Release(Reason::Reward);
    EXPECT_EQ(world().time().GameSpeed(), 0.0f) << "the bag closing leaves the won level frozen";
    freeze.Release(Reason::Pause);  // let go of what was never held
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    freeze.Hold(Reason::Settings);
    freeze.Hold(Reason::Settings);
    freeze.Release(Reason::Settings);
    EXPECT_FALSE(freeze.Held(Reason::Settings)) << "holds are not counted: one release ends one reason";
    EXPECT_TRUE(freeze.Held(Reason::Result));
    freeze.ReleaseAll();  // leaving the level
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
}

}  // namespace
