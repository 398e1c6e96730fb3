// The level's game manager: control sets, completion rules, the timed win, pause, the legacy
// unlock counter and the steering setting.
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "machines/DumperToolWorking.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/vehicle/VehicleSettings.h"
#include "progress/BrawnManager.h"
#include "progress/ProgressKeys.h"

namespace gameplay_test {
namespace {

using engine::Time;

// One row for each level: the control sets that must show after its first frame. Levels 2 and 7,
// for example, show only the excavator's, and level 4 the forklift's with the buttons.
struct Controls {
    int level;
    bool bulldozer, buttons, excavator, forklift;
};

class LevelStart : public GameplayTest, public ::testing::WithParamInterface<Controls> {};

TEST_P(LevelStart, ShowsTheControlSetsOfTheLevelsMachine) {
    const Controls& c = GetParam();
    Load(c.level);
    StepFrames(1);
    EXPECT_EQ(manager().BulldozerTool->ActiveSelf(), c.bulldozer);
    EXPECT_EQ(manager().ButtonControl->ActiveSelf(), c.buttons);
    EXPECT_EQ(manager().ExxcavatorAllTools->ActiveSelf(), c.excavator);
    EXPECT_EQ(manager().ForkLifterTool->ActiveSelf(), c.forklift);
    // Hidden at the start in every level, also in level 8, where it shows only once the loaded
    // truck is in the zone.
    EXPECT_FALSE(manager().DumperTool->ActiveSelf());
    EXPECT_FALSE(manager().GamePause);
    EXPECT_TRUE(manager().InDriveMode);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelStart,
    ::testing::Values(Controls{1, true, true, false, false}, Controls{2, false, false, true, false},
                      Controls{3, true, true, false, false}, Controls{4, false, true, false, true},
                      Controls{5, false, true, false, false}, Controls{6, true, true, false, false},
                      Controls{7, false, false, true, false}, Controls{8, false, true, false, false},
                      Controls{9, true, true, false, false}, Controls{10, false, true, false, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Levels that win five seconds after their completion.
class TimedWin : public GameplayTest, public ::testing::WithParamInterface<int> {
protected:
    // Levels 1, 2 and 9 end when their walls are down, the others of this suite when TaskComplete
    // is raised.
    bool ByDebris() const { return GetParam() == 1 || GetParam() == 2 || GetParam() == 9; }
    // Loads the level with its work to do; Complete() then clears its walls or raises the task.
    void LoadWithWork() {
        Load(GetParam());
        StepFrames(1);
    }
    void Complete() {
        if (ByDebris()) {
            // A brick counts by its tag, so taking the tag off is enough; the object may stay.
            for (auto* brick : Bricks()) brick->tag = "Untagged";
        } else {
            manager().TaskComplete = true;
        }
    }
};

TEST_P(TimedWin, ThePanelComesFiveSecondsAfterTheCompletionAndFreezesTheLevel) {
    LoadWithWork();
    StepSeconds(1.0f);
    EXPECT_FALSE(manager().LevelDone);
    Complete();
    // The frame after the completion sets LevelDone, and from there the five seconds run: nothing
    // at 4.9, the panel at 5.1.
    StepFrames(1);
    EXPECT_TRUE(manager().LevelDone);
    StepSeconds(4.9f);
    EXPECT_FALSE(WinShown());
    EXPECT_FALSE(manager().GamePause);
    StepSeconds(0.2f);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    EXPECT_TRUE(manager().GamePause);
    EXPECT_TRUE(manager().GamePlaySoung->mute);
    EXPECT_FALSE(manager().RateUsPanel->ActiveSelf());
}

TEST_P(TimedWin, PausingDuringTheWaitPostponesTheWinUntilPlayResumes) {
    LoadWithWork();
    Complete();
    StepSeconds(2.0f);
    // Only play time counts: 2 seconds before the pause and 2.9 after it make 4.9, still short of
    // five, and the ten paused seconds add nothing. Another 0.2 brings the win.
    manager().Pause_function();
    EXPECT_TRUE(manager().PausePanel->ActiveSelf());
    StepSeconds(10.0f);
    EXPECT_FALSE(WinShown());
    manager().Resume_function();
    EXPECT_FALSE(manager().PausePanel->ActiveSelf());
    EXPECT_FALSE(manager().GamePlaySoung->mute);
    StepSeconds(2.9f);
    EXPECT_FALSE(WinShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(WinShown());
}

TEST_P(TimedWin, CountdownEndingDuringTheWaitShowsTheLosePanelAndTheWinStillComes) {
    // The list counts from 0, so level 1 is entry 0. It must be set before the level loads.
    data.levels[static_cast<size_t>(GetParam() - 1)].minutes = 0;  // about 29 s
    LoadWithWork();
    StepSeconds(26.0f);
    // Completed at 26 seconds, the win is due at 31. The countdown ends in between, at about 29:
    // nothing at 28.9, the lose panel at 29.1, and the win panel is up at 31.1 beside it.
    Complete();
    StepSeconds(2.9f);
    EXPECT_FALSE(LoseShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
    EXPECT_EQ(world().time().GameSpeed(), 1.0f) << "the lose panel does not stop the level";
    StepSeconds(2.0f);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(LoseShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, TimedWin, ::testing::Values(1, 2, 4, 7, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class NoBricksAtStart : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoBricksAtStart, TheFirstFrameDecidesTheLevelAndTheWinComesFiveSecondsLater) {
    Load(GetParam());
    for (auto* brick : Bricks()) brick->tag = "Untagged";  // a wall already down
    // No brick is ever seen standing, so the level must count as done from the very first frame
    // and not wait for a last brick to fall.
    StepFrames(1);
    EXPECT_TRUE(manager().LevelDone);
    StepSeconds(4.9f);
    EXPECT_FALSE(WinShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(WinShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, NoBricksAtStart, ::testing::Values(1, 2, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(GameplayTest, LevelSixWinsInTheFrameItsLastBrickIsBlastedOrGone) {
    Load(6);
    StepSeconds(1.0f);
    auto bricks = Bricks();
    // With fewer than two bricks the steps below, one brick untagged and one destroyed, could not
    // both be tried.
    ASSERT_GE(bricks.size(), 2u);
    // A blast untags what it releases: all but the last two, then one of those.
    for (size_t i = 0; i + 2 < bricks.size(); ++i) bricks[i]->tag = "Untagged";
    StepFrames(1);
    EXPECT_FALSE(manager().LevelDone);
    // Read again, because the earlier list still holds the bricks that have lost their tag.
    bricks = Bricks();
    ASSERT_EQ(bricks.size(), 2u);
    bricks[0]->tag = "Untagged";
    StepFrames(1);
    EXPECT_FALSE(manager().LevelDone);
    // Destroying works like untagging, but a frame later: the brick still counts in the frame that
    // removes it, so the win comes with the frame after.
    world().Destroy(*bricks[1]);
    StepFrames(1);  // gone at the end of this frame
    EXPECT_FALSE(WinShown());
    StepFrames(1);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(manager().LevelDone);
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
}

// A stored Rateme of 0 prompts just as an absent one does; 1 keeps the panel away. Level 10 wins
// without a prompt.
struct RateCase {
    int level;
    int rateme;  // -1: never written
    bool prompt;
};

class RateUs : public GameplayTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateUs, ThePromptComesWithTheWinOfLevelsThreeFiveAndEight) {
    // Written before the load and only for 0 or more, so that -1 leaves the key absent instead of
    // storing -1.
    if (GetParam().rateme >= 0) world().Part<engine::Store>().Current().SetInt(game::ProgressKeys::Rateme, GetParam().rateme);
    Load(GetParam().level);
    StepFrames(1);
    manager().TaskComplete = true;
    StepFrames(1);
    EXPECT_TRUE(WinShown()) << "these levels win at once";
    EXPECT_EQ(manager().RateUsPanel->ActiveSelf(), GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateUs,
                         ::testing::Values(RateCase{3, -1, true}, RateCase{5, -1, true}, RateCase{8, -1, true},
                                           RateCase{8, 0, true}, RateCase{5, 1, false}, RateCase{10, -1, false}),
                         [](const auto& info) {
                             // A test name may not hold a minus sign, so -1 is written as
                             // "Absent".
                             return "Level" + std::to_string(info.param.level) + "Rateme" +
                                    (info.param.rateme < 0 ? std::string("Absent") : std::to_string(info.param.rateme));
                         });

// UnLockLevel before and after one win. Level 5 raises 4 to 5, but level 3 leaves 7 alone, a
// counter already past that level. Level 10 leaves 9 at 9 rather than storing 10.
struct UnlockCase {
    int level;
    int before;
    int after;
};

class LegacyUnlock : public GameplayTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LegacyUnlock, AWinRaisesTheCounterByOneButNeverLeavesItAtTen) {
    auto& store = world().Part<engine::Store>().Current();
    store.SetInt(game::ProgressKeys::UnLockLevel, GetParam().before);
    world().Part<game::BrawnManager>().AddCoins(300);
    Load(GetParam().level);
    StepFrames(1);
    manager().TaskComplete = true;
    StepFrames(1);
    ASSERT_TRUE(WinShown());
    EXPECT_EQ(store.GetInt(game::ProgressKeys::UnLockLevel), GetParam().after);
    EXPECT_EQ(world().Part<game::BrawnManager>().Coins(), 300) << "no coins are paid";
}

INSTANTIATE_TEST_SUITE_P(Counters, LegacyUnlock,
                         ::testing::Values(UnlockCase{10, 9, 9}, UnlockCase{10, 10, 10}, UnlockCase{5, 3, 4},
                                           UnlockCase{3, 7, 7}, UnlockCase{8, 0, 1}, UnlockCase{5, 4, 5}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "From" + std::to_string(info.param.before);
                         });

TEST_F(GameplayTest, TheDumperHoldButtonsSetTheBedFlagsWhileHeld) {
    Load(8);
    StepFrames(1);
    auto* bed = Machines()[0]->GetComponent<game::DumperToolWorking>();
    // Each button passes true on press and false on release, and each drives its own flag;
    // releasing one before pressing the other leaves just one flag set.
    manager().DumperControlUp(true);
    EXPECT_TRUE(bed->Up);
    EXPECT_FALSE(bed->Dwon);
    manager().DumperControlUp(false);
    manager().DumperControldwon(true);
    EXPECT_FALSE(bed->Up);
    EXPECT_TRUE(bed->Dwon);
    manager().DumperControldwon(false);
    EXPECT_FALSE(bed->Dwon);
}

class Steering : public GameplayTest {
protected:
    // Calls Button and tells whether the click sounded.
    bool Press(const std::string& control) {
        // IsPlaying cannot tell an old click from a new one, so the last must have ended or Press
        // would report a click that Button did not start.
        StepSeconds(1.5f);  // the last click has ended
        EXPECT_FALSE(manager().ClickSound->IsPlaying());
        manager().Button(control);
        return manager().ClickSound->IsPlaying();
    }
};

TEST_F(Steering, EachChoiceSwitchesTheInputsAndClicksAndUnknownTextsChangeNothing) {
    Load(5);
    StepFrames(1);
    ASSERT_NE(manager().ClickSound->clip, nullptr);
    EXPECT_TRUE(Press("tilt"));
    EXPECT_EQ(world().Part<engine::VehicleSettings>().Steering(), engine::SteeringInput::Tilt);
    EXPECT_TRUE(Press("LftRigjtBtns"));
    EXPECT_EQ(world().Part<engine::VehicleSettings>().Steering(), engine::SteeringInput::Buttons) << "wheel and tilt both off";
    EXPECT_TRUE(Press("steering"));
    EXPECT_EQ(world().Part<engine::VehicleSettings>().Steering(), engine::SteeringInput::SteeringWheel);
    // The texts are matched by case: "Tilt" is not "tilt", so the wheel stays chosen, though the
    // click still sounds. An empty text does the same.
    EXPECT_TRUE(Press("Tilt"));
    EXPECT_EQ(world().Part<engine::VehicleSettings>().Steering(), engine::SteeringInput::SteeringWheel);
    EXPECT_TRUE(Press(""));
    EXPECT_EQ(world().Part<engine::VehicleSettings>().Steering(), engine::SteeringInput::SteeringWheel);
}

}  // namespace
}  // namespace gameplay_test
