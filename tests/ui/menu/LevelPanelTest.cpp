// Level select: locks, the energy a level costs, pages, unlocking through a video.
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "platform/ui/Button.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/level/LevelPanel.h"
#include "ui/level/UnlockPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/BrawnPanel.h"

namespace menus_test {
namespace {

class LevelSelect : public MenuTest {
protected:
    // The main menu with that many levels unlocked and that much energy, level select open.
    void OpenWith(int levels, int energy) {
        OpenMainMenu();
        // Both numbers are set after the menu has opened, so a first run cannot overwrite them,
        // and before the tap, so level select opens with them.
        world().Part<game::BrawnManager>().SetLevels(levels);
        world().Part<game::BrawnManager>().SetBrawns(energy);
        ASSERT_TRUE(Tap("PlayOneBtn"));
        StepSeconds(0.5f);
        ASSERT_TRUE(Shown<game::LevelPanel>());
    }
    game::LevelPanel& Panel() { return *Open<game::LevelPanel>(); }
    // Levels count from 1 and the list from 0: level 7 is entry 6. A level below 1 or above the
    // number of buttons would index outside the list.
    engine::SceneObject& LevelButton(int level) { return *Panel().levelButtons[static_cast<size_t>(level - 1)].Get(); }
    bool Playable(int level) { return LevelButton(level).GetComponent<engine::Button>()->interactable; }
    // Relies on the order of the button's children in the template: child 0 is the lock and child
    // 1 the number. Reordering them there breaks these tests.
    bool LockShown(int level) { return LevelButton(level).transform().GetChild(0)->sceneObject().ActiveSelf(); }
    // Gives the index of the active page, or -1 when none is active. Two active pages report a
    // failure but the loop goes on, and the later index is returned.
    int VisiblePage() {
        int visible = -1;
        for (size_t i = 0; i < Panel().pages.size(); ++i) {
            if (Panel().pages[i]->ActiveSelf()) {
                EXPECT_EQ(visible, -1) << "two pages shown";
                visible = static_cast<int>(i);
            }
        }
        return visible;
    }
};

TEST_F(LevelSelect, LevelsUpToTheUnlockedCountArePlayableAndTheRestShowTheirLock) {
    OpenWith(3, 5);
    ASSERT_EQ(Panel().levelButtons.size(), 10u);
    for (int level = 1; level <= 10; ++level) {
        // With three levels unlocked, buttons 1 to 3 are playable without a lock, and 4 to 10 are
        // the reverse.
        EXPECT_EQ(Playable(level), level <= 3) << level;
        EXPECT_EQ(LockShown(level), level > 3) << level;
        EXPECT_TRUE(LevelButton(level).transform().GetChild(1)->sceneObject().ActiveSelf()) << "the number always shows";
    }
}

TEST_F(LevelSelect, MoreUnlockedLevelsThanButtonsUnlockEveryButtonAndNothingElse) {
    // The count goes one past the ten buttons, so code that used it as an index into the button
    // list would run off the end here.
    OpenWith(11, 5);  // the last level won
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(Playable(level)) << level;
}

TEST_F(LevelSelect, WithNoEnergyALevelOpensTheEnergyPanelAndSpendsNothing) {
    OpenWith(3, 0);
    Tap(LevelButton(1));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown<game::BrawnPanel>());
    // Energy must stay at exactly 0: a level that charged first and checked later would leave -1.
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 0);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_TRUE(Shown<game::LevelPanel>());
}

TEST_F(LevelSelect, ALevelCostsOneEnergyPointIsStoredAndStartsThroughTheLoadingScene) {
    OpenWith(3, 1);
    Tap(LevelButton(2));
    // The single point is gone as soon as the tap is handled, and the chosen level is kept in two
    // places: the stored number and tempLevelId, which quick play also sets so that a win unlocks
    // the level after it.
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 0);
    EXPECT_EQ(game::PlayLevel(world()), 2);
    EXPECT_EQ(world().Part<game::BrawnManager>().tempLevelId, 2);
    StepFrames(1);
    EXPECT_EQ(Scene(), "LoadScene");
    StepSeconds(1.0f);
    // Neither panel may stay registered once the menu scene has been left, or Open would still
    // hand out a panel of the old scene.
    EXPECT_FALSE(Open<game::LevelPanel>());
    EXPECT_FALSE(Open<game::MainPanel>());
}

TEST_F(LevelSelect, ALockedLevelCannotBeChosen) {
    OpenWith(1, 5);
    // Tap reports a failure when the finger cannot reach the button, so the unchanged energy below
    // proves that the lock refused the press and not that the press missed.
    Tap(LevelButton(2));
    StepFrames(2);
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 5);
    EXPECT_EQ(Scene(), "Mainmenu");
}

TEST_F(LevelSelect, TheArrowsFlipPagesAndWrapBothWays) {
    OpenWith(10, 5);
    ASSERT_EQ(Panel().pages.size(), 2u);
    EXPECT_EQ(VisiblePage(), 0);
    struct Step {
        const char* arrow;
        int page;
    };
    // From page 0 the four presses go 0 to 1, 1 to 0 (wrapping forwards), 0 to 1 (wrapping
    // backwards) and 1 to 0, so the loop ends on the first page.
    for (const Step& s : {Step{"NextBtn", 1}, Step{"NextBtn", 0}, Step{"PrevBtn", 1}, Step{"PrevBtn", 0}}) {
        // The host's call list keeps growing, so each press is measured against the count just
        // before it: one flip, one advert request.
        const int before = menuHost->Count("ADShowNative", "101");
        ASSERT_TRUE(Tap(s.arrow));
        EXPECT_EQ(VisiblePage(), s.page) << s.arrow;
        EXPECT_EQ(menuHost->Count("ADShowNative", "101"), before + 1);
    }
    // A level of the second page is pressed where it is shown.
    Tap("NextBtn");
    // The loop left the first page showing, so one more "NextBtn" brings up the second. If level 7
    // were not on it, the finger would miss and the test would fail.
    Tap(LevelButton(7));
    EXPECT_EQ(game::PlayLevel(world()), 7);
}

TEST_F(LevelSelect, AWatchedVideoUnlocksTheNextLevelAtOnceAndASkippedOneNothing) {
    OpenWith(2, 5);
    ASSERT_TRUE(Tap("UnlockBtn"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Shown<game::UnlockPanel>());
    Tap(Open<game::UnlockPanel>()->unLockBtn->sceneObject());
    EXPECT_TRUE(menuHost->Called("TestADShowVideo", "unLock"));
    // After a skipped video the panel has to stay open with the count unchanged, because the
    // second half of the test presses the same button again.
    AnswerVideo(false);
    EXPECT_TRUE(menuHost->Called("ADShowAlert", "Unlock level failed!"));
    EXPECT_EQ(world().Part<game::BrawnManager>().Levels(), 2);
    EXPECT_TRUE(Shown<game::UnlockPanel>());

    Tap(Open<game::UnlockPanel>()->unLockBtn->sceneObject());
    AnswerVideo(true);
    EXPECT_EQ(world().Part<game::BrawnManager>().Levels(), 3);
    // Level select has been open beneath the unlock panel all along, so its third button must have
    // been updated in place when the count went from 2 to 3.
    EXPECT_TRUE(Playable(3)) << "without reopening level select";
    EXPECT_FALSE(LockShown(3));
    EXPECT_TRUE(menuHost->Called("ADShowAlert", "Congratulations on successfully unlocking the next level!"));
    StepSeconds(0.6f);
    EXPECT_FALSE(Open<game::UnlockPanel>());
}

}  // namespace
}  // namespace menus_test
