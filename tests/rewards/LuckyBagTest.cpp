// The two lucky-bag games of the reward scenes and the host's pushes that bring them: the
// themed lucky bag (taps against a draining bar) and the rain of bags to catch.
#include <set>

#include "RewardsTest.h"
#include "platform/core/World.h"
#include "platform/ui/Finger.h"
#include "platform/ui/UserInterface.h"
#include "rewards/FDPanel.h"
#include "rewards/FDYPanel.h"
#include "rewards/LuckyReward.h"

using game::FDPanel;
using game::FDYPanel;

namespace {

// Shared ground for both bag games: starts with 2 energy, brings the games up through host
// messages and reads back what was asked of the host.
class LuckyBags : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        content::CreateOperateFunction(world());
        progress().SetBrawns(2);
    }
    // The extra frame gives the scene time to act on the message before the test looks for a
    // panel.
    void Push(const std::string& type) { AnswerHost("callAcceptOperate", type); StepFrames(1); }
    // These games ask through ADShowVideo, while the nine boxes use TestADShowVideo, so the two
    // kinds of request can be told apart.
    std::vector<std::string> Videos() { return Arguments("ADShowVideo"); }
    // The games stop game time while they are shown, so whatever moves in them has to run on real
    // time.
    bool TimeStandsStill() const { return world().time().GameSpeed() == 0.0f; }
};

// ---- the themed lucky bag ----

class ThemedBag : public LuckyBags {
protected:
    // Opens the bag through a push and fixes the number of taps that fills its bar, which would
    // otherwise be drawn by the panel.
    FDPanel& Shown(int taps) {
        Push("Random props");
        FDPanel* panel = ui().GetPanel<FDPanel>();
        EXPECT_TRUE(panel);
        StepSeconds(0.4f);  // its first frame draws btnMax; this game's is set after it
        panel->btnMax = taps;
        return *panel;
    }
};

TEST_F(ThemedBag, ThreeQuickTapsFillTheBarAskForTheVideoAndClose) {
    FDPanel& panel = Shown(3);
    EXPECT_TRUE(TimeStandsStill());
    ASSERT_TRUE(TapTogether(panel.openBtn->sceneObject(), 2));
    // Two of three taps make two thirds. The tolerance leaves room for what drains while the taps
    // are made.
    EXPECT_NEAR(panel.fdSlider->Value(), 2.0f / 3.0f, 0.05f);
    EXPECT_TRUE(Videos().empty());
    ASSERT_TRUE(TapTogether(panel.openBtn->sceneObject(), 1));
    EXPECT_EQ(Videos(), std::vector<std::string>{"Random props"});
    EXPECT_TRUE(Arguments("TestADShowVideo").empty());
    EXPECT_EQ(Arguments("onVibrateShort").size(), 3u);
    // Time runs again as soon as the bar is full, before the panel has finished closing.
    EXPECT_FALSE(TimeStandsStill());
    // The panel takes a moment to fade out, so it is only checked as closed after this wait.
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<FDPanel>());
    EXPECT_EQ(world().FindWithTag("FD"), nullptr);  // the reward scene's starter goes with it
}

// Each tap adds a third and the bar loses at least that much in the 1.1 s that follow. Eight taps,
// well over the three needed, therefore never fill it.
TEST_F(ThemedBag, TapsASecondApartAreDrainedAwayBeforeTheNext) {
    FDPanel& panel = Shown(3);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(Tap(panel.openBtn));
        EXPECT_LE(panel.fdSlider->Value(), 1.0f / 3.0f + 1e-3f);
        StepSeconds(1.1f);
    }
    EXPECT_TRUE(Videos().empty());
    EXPECT_TRUE(IsOpen<FDPanel>());
    EXPECT_FLOAT_EQ(panel.fdSlider->Value(), 0.0f);  // drained, never below empty
}

TEST_F(ThemedBag, TheCloseButtonComesOnlyAfterFiveSecondsOfRealTime) {
    FDPanel& panel = Shown(7);
    // Shown has already spent 0.4 s, so this reaches 4.8 s, just short of the five.
    StepSeconds(4.4f);
    // Tap reports false when the finger finds nothing to press, which is how a button not yet
    // shown is recognised.
    EXPECT_FALSE(Tap(panel.closeBtn));
    EXPECT_TRUE(IsOpen<FDPanel>());
    // Brings the total to 6.1 s, past the five seconds. They pass although game time stands still.
    StepSeconds(1.3f);
    ASSERT_TRUE(Tap(panel.closeBtn));
    EXPECT_FALSE(TimeStandsStill());
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<FDPanel>());
}

TEST_F(ThemedBag, EachShowingDrawsAThemeWithTextsInTheDeviceLanguage) {
    std::set<int> themes;
    // Sixteen showings give the draw room to bring up all four themes, and the language alternates
    // so that both sets of texts are read.
    for (int showing = 0; showing < 16; ++showing) {
        bool chinese = showing % 2 == 0;
        // Set before the push, because the panel picks its texts when it is shown.
        world().Part<game::LanguageChoice>().mLanguage = chinese ? game::Language::Chinese : game::Language::English;
        Push("Random props");
        FDPanel& panel = *ui().GetPanel<FDPanel>();
        themes.insert(panel.fdIndex);
        game::FDTheme theme = FDPanel::ThemeOf(panel.fdIndex);
        EXPECT_EQ(panel.fdContext->text, chinese ? theme.promptZh : theme.promptEn);
        EXPECT_EQ(panel.fdBtnText->text, chinese ? theme.buttonZh : theme.buttonEn);
        // Only the picture of the drawn theme may be on. One left over from the previous showing
        // would fail here.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel.FdTypeObj[static_cast<size_t>(i)]->ActiveSelf(), i == panel.fdIndex);
        ui().HidePanel<FDPanel>();
        // Lets the closing finish, so that the next push opens the panel anew.
        StepSeconds(0.6f);
    }
    EXPECT_EQ(themes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ThemedBag, AThemePicturePopsUpAndRocks) {
    Push("Random props");
    FDPanel& panel = *ui().GetPanel<FDPanel>();
    engine::Transform& picture = *panel.FdTypeObj[static_cast<size_t>(panel.fdIndex)]->transform().GetChild(0);
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.0f);
    StepSeconds(0.45f);
    EXPECT_NEAR(picture.LocalScale().x, 1.0f, 1e-3f);
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        float z = picture.LocalEulerAngles().z;
        // Angles are read as 0 to 360, so a swing of -20 degrees appears as 340. Those readings
        // count as 0, leaving only the peak on the positive side.
        most = std::max(most, z > 180.0f ? 0.0f : z);
    }
    EXPECT_NEAR(most, 20.0f, 1.0f);
}

TEST_F(ThemedBag, ACompletedVideoGrantsOneToThreePointsThroughTheNotice) {
    FDPanel& panel = Shown(3);
    TapTogether(panel.openBtn->sceneObject(), 3);
    StepSeconds(0.6f);
    VideoSucceeds();
    EXPECT_TRUE(log->Contains("获得道具"));
    // SetUp gave 2 energy, so whatever lies above that came from the reward.
    int gained = progress().Brawns() - 2;
    EXPECT_GE(gained, 1);
    EXPECT_LE(gained, 3);
    // The notice may come in either of two types, but its count must equal the energy that was
    // added.
    EXPECT_TRUE(NoticeSays(1, gained) || NoticeSays(2, gained));
    CloseNotice();
}

// ---- the lucky-bag rain ----

class BagRain : public LuckyBags {
protected:
    // Opens the rain through a push, sets how many catches end it and presses the start button, so
    // the bags are already on their way on return.
    FDYPanel& Raining(int catches) {
        Push("Lucky bag rain");
        FDYPanel* panel = ui().GetPanel<FDYPanel>();
        EXPECT_TRUE(panel);
        StepSeconds(0.4f);
        panel->btnMax = catches;
        EXPECT_TRUE(Tap(panel->openBtn));
        return *panel;
    }
    // Bags are copies made at run time and known by their object name. The pointers hold only
    // until the next frame, since a bag may be destroyed by then.
    std::vector<engine::SceneObject*> Falling() {
        std::vector<engine::SceneObject*> out;
        for (auto* button : world().FindAllComponents<engine::Button>()) {
            if (button->sceneObject().name == "FDBtn(Clone)") out.push_back(&button->sceneObject());
        }
        return out;
    }
    // Waits for a bag a finger can reach and taps it.
    bool CatchOne() {
        for (int frame = 0; frame < 240; ++frame) {
            for (engine::SceneObject* bag : Falling()) {
                // Spot gives nothing for a bag the finger cannot reach at the moment, so the
                // search moves on to the next one.
                if (world().Part<engine::Finger>().Spot(*bag)) return Tap(*bag);
            }
            StepFrames(1);
        }
        // Gives up after 240 frames and leaves the failure to the caller's assertion.
        return false;
    }
};

TEST_F(BagRain, TheThirdCatchAsksForTheVideoClosesThePanelAndClearsTheBags) {
    Raining(3);
    ASSERT_TRUE(CatchOne());
    ASSERT_TRUE(CatchOne());
    EXPECT_TRUE(log->Contains("福袋雨:2"));
    EXPECT_TRUE(Videos().empty());
    ASSERT_TRUE(CatchOne());
    EXPECT_EQ(Videos(), std::vector<std::string>{"Lucky bag rain"});
    EXPECT_EQ(Arguments("onVibrateShort").size(), 3u);
    // The bags still falling are cleared within one frame, while the panel itself needs longer to
    // close.
    StepFrames(1);
    EXPECT_TRUE(Falling().empty());
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<FDYPanel>());
    EXPECT_EQ(world().FindWithTag("FDY"), nullptr);
    EXPECT_FALSE(TimeStandsStill());
}

// The bags fall under the seconds left and the close cross, which stay readable and reachable.
TEST_F(BagRain, BagsAreDrawnUnderTheClockAndTheCloseCross) {
    FDYPanel& panel = Raining(3);
    StepSeconds(5.5f);  // the cross shows after five seconds
    ASSERT_FALSE(Falling().empty());
    // The list is in drawing order, so a larger index lies on top.
    auto items = world().Part<engine::UserInterface>().DrawList();
    auto place = [&](const engine::SceneObject& object) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (&items[i].graphic->sceneObject() == &object) return static_cast<long>(i);
        }
        // Marks an object that is not drawn at all. The checks below rule this out before any
        // order is compared.
        return -1L;
    };
    const long clock = place(panel.rainAnime->timeText->sceneObject());
    const long cross = place(panel.closeBtn->sceneObject());
    ASSERT_GE(clock, 0);
    ASSERT_GE(cross, 0);
    for (engine::SceneObject* bag : Falling()) {
        const long at = place(*bag);
        ASSERT_GE(at, 0);
        EXPECT_LT(at, clock);
        EXPECT_LT(at, cross);
    }
}

TEST_F(BagRain, UncaughtTheRainStopsAndThePanelClosesAfterTwentySeconds) {
    FDYPanel& panel = Raining(3);
    StepFrames(1);
    // One frame after the start the count of 20 has already dropped to 19, since the first second
    // is taken off at once.
    EXPECT_EQ(panel.rainAnime->timeText->text, "19");
    StepSeconds(1.05f);
    EXPECT_EQ(panel.rainAnime->timeText->text, "18");
    // About 18.9 s have now passed, so the panel must still be open. The next 1.2 s take it just
    // past 20.
    StepSeconds(17.8f);
    EXPECT_TRUE(IsOpen<FDYPanel>());
    StepSeconds(1.2f);
    EXPECT_TRUE(log->Contains("红包雨结束"));
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<FDYPanel>());
    EXPECT_TRUE(Falling().empty());
    EXPECT_TRUE(Videos().empty());
    // A rain without enough catches asks for no video and pays nothing, so the starting 2 energy
    // remain.
    EXPECT_EQ(progress().Brawns(), 2);
}

TEST_F(BagRain, BagsStartAtThePointsInTurnEveryFourTenthsOfASecond) {
    FDYPanel& panel = Raining(7);
    const auto& starts = panel.rainAnime->downPostions;
    std::vector<int> order;
    std::vector<double> made;
    std::set<const engine::SceneObject*> seen;
    while (order.size() < 8) {
        for (engine::SceneObject* bag : Falling()) {
            // insert reports false for a bag already noted, so each one is timed and placed only
            // on the first frame it is seen.
            if (!seen.insert(bag).second) continue;
            made.push_back(world().time().RealTime());
            float x = bag->transform().Position().x;
            for (size_t i = 0; i < starts.size(); ++i) {
                // A bag falls straight down from its starting point, so its x position alone tells
                // which point it came from.
                if (std::abs(starts[i]->transform().Position().x - x) < 1e-3f) order.push_back(static_cast<int>(i));
            }
        }
        StepFrames(1);
    }
    // There are five points, so the sixth bag starts at point 0 again.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2}));
    // The tolerance allows for a bag being noticed only at a frame boundary.
    for (size_t i = 1; i < made.size(); ++i) EXPECT_NEAR(made[i] - made[i - 1], 0.4, 0.02);
}

TEST_F(BagRain, EachBagHasItsOwnSizeAndFallTime) {
    Raining(7);
    std::map<const engine::SceneObject*, double> born;
    std::vector<double> falls;
    std::vector<float> sizes;
    // A Ref turns empty when its object is destroyed, which is how the end of a fall is noticed
    // without touching a dead pointer.
    std::map<const engine::SceneObject*, engine::Ref<engine::SceneObject>> refs;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        for (engine::SceneObject* bag : Falling()) {
            if (born.emplace(bag, world().time().RealTime()).second) {
                refs[bag] = bag;
                sizes.push_back(bag->transform().LocalScale().x);
                EXPECT_NEAR(bag->transform().LocalScale().y, sizes.back(), 1e-6f);
            }
        }
        for (auto it = refs.begin(); it != refs.end();) {
            if (!it->second.Get()) {
                falls.push_back(world().time().RealTime() - born[it->first]);
                // Erasing returns the next valid iterator, so the loop must not advance again on
                // this branch.
                it = refs.erase(it);
            } else {
                ++it;
            }
        }
        StepFrames(1);
    }
    // Guards the checks below, which would pass on an empty list or prove little on a few falls.
    ASSERT_GE(falls.size(), 10u);
    for (double f : falls) {
        // Falls last 1 to 4 s. The 0.05 s on either side covers the frame in which the start or
        // the end is noticed.
        EXPECT_GE(f, 1.0 - 0.05);
        EXPECT_LE(f, 4.0 + 0.05);
    }
    for (float s : sizes) {
        EXPECT_GE(s, 0.8f);
        EXPECT_LE(s, 1.2f);
    }
    // A spread of more than half a second shows that the fall time is drawn for each bag and not
    // once for the whole rain.
    EXPECT_GT(*std::max_element(falls.begin(), falls.end()) - *std::min_element(falls.begin(), falls.end()), 0.5);
}

TEST_F(BagRain, ACompletedVideoGrantsEnergyAndTheNoticeRefreshesTheMenu) {
    Raining(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(CatchOne());
    StepSeconds(0.6f);
    VideoSucceeds();
    int gained = progress().Brawns() - 2;
    EXPECT_GE(gained, 1);
    EXPECT_LE(gained, 3);
    EXPECT_TRUE(NoticeSays(1, gained) || NoticeSays(2, gained));
    CloseNotice();
}

TEST_F(BagRain, AFailedVideoGrantsNothing) {
    Raining(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(CatchOne());
    // The catches alone pay nothing. The energy depends on the video being finished.
    VideoFails();
    EXPECT_EQ(progress().Brawns(), 2);
    EXPECT_FALSE(NoticeShown());
}

// One row of the reward table: the number handed to LuckyOutcomeOf, the energy it must grant and
// the notice type it must ask for.
struct Outcome {
    int k;
    int energy;
    int type;
};

// Needs no world or panel, because the outcome depends on the number alone.
class LuckyOutcomes : public ::testing::TestWithParam<Outcome> {};

TEST_P(LuckyOutcomes, EveryOutcomeGrantsEnergyNeverCoins) {
    game::LuckyOutcome o = game::LuckyOutcomeOf(GetParam().k);
    EXPECT_EQ(o.energy, GetParam().energy);
    EXPECT_EQ(o.noticeType, GetParam().type);
    // The notice has to announce exactly the energy granted.
    EXPECT_EQ(o.noticeCount, GetParam().energy);
}

// The energy is half the number rounded down plus 1, and the type is its remainder by 2 plus 1.
// For 3 that gives 1 + 1 = 2 energy and 1 + 1 = type 2.
INSTANTIATE_TEST_SUITE_P(All, LuckyOutcomes,
                         ::testing::Values(Outcome{0, 1, 1}, Outcome{1, 1, 2}, Outcome{2, 2, 1}, Outcome{3, 2, 2}, Outcome{4, 3, 1},
                                           Outcome{5, 3, 2}));

// ---- the host's pushes ----

TEST_F(LuckyBags, ThePushesOpenTheirGamesAndOtherTypesNothing) {
    Push("Lucky bag rain");
    EXPECT_TRUE(log->Contains("接收到类型Lucky bag rain,请求显示"));
    EXPECT_TRUE(log->Contains("福袋雨事件处理"));
    EXPECT_TRUE(IsOpen<FDYPanel>());
    EXPECT_NE(world().FindWithTag("FDY"), nullptr);
    // The first game is closed before the second is pushed, and the tagged object that came with
    // it has to go as well.
    ui().HidePanel<FDYPanel>();
    StepSeconds(0.6f);
    EXPECT_EQ(world().FindWithTag("FDY"), nullptr);

    Push("Random props");
    EXPECT_TRUE(log->Contains("随机道具事件处理"));
    EXPECT_TRUE(IsOpen<FDPanel>());
    ui().HidePanel<FDPanel>();
    StepSeconds(0.6f);

    // A type that belongs to neither game is still logged as received, but no panel may open for
    // it.
    Push("Free coins");
    EXPECT_TRUE(log->Contains("接收到类型Free coins,请求显示"));
    EXPECT_FALSE(IsOpen<FDPanel>());
    EXPECT_FALSE(IsOpen<FDYPanel>());
}

}  // namespace
