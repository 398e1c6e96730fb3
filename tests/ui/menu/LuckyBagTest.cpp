// The lucky bag: taps against the drain, the video at the threshold, frozen game time, the
// grant and its notice.
#include <set>

#include <gtest/gtest.h>

#include "MenuTest.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "rewards/FDPanel.h"
#include "ui/luckybag/ApologizeFDPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/TipsPanel.h"

namespace menus_test {
namespace {

class LuckyBag : public MenuTest {
protected:
    // The bag's starter copied into the menu, as a host push copies one.
    game::ApologizeFDPanel& Arrive(int btnMax) {
        OpenMainMenu();
        engine::Copy(world(), "Operate/ApologizeFD");
        // The copied starter needs frames to run before the panel is registered and can be found.
        StepFrames(2);
        game::ApologizeFDPanel* panel = Open<game::ApologizeFDPanel>();
        EXPECT_TRUE(panel);
        // Replaces the scale the panel has drawn for itself, so it has to come after the frames
        // above. The tests can then count taps exactly.
        panel->btnMax = btnMax;
        return *panel;
    }
    float Bar(game::ApologizeFDPanel& panel) { return panel.fdSlider->Value(); }
    bool VideoAsked() { return menuHost->Called("ADShowVideo", "Random props"); }
};

TEST_F(LuckyBag, EachBagDrawsItsScaleFromSevenEightAndNine) {
    OpenMainMenu();
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // Seeding comes before the copy because the scale is drawn while the bag starts up.
        // Afterwards it would have no effect on this bag.
        world().random().Seed(seed);
        engine::Copy(world(), "Operate/ApologizeFD");
        StepFrames(2);
        game::ApologizeFDPanel* panel = Open<game::ApologizeFDPanel>();
        ASSERT_TRUE(panel);
        seen.insert(panel->btnMax);
        panel->onDele();
        // The closing takes time. If the old panel were still registered, the next round could
        // read its scale again instead of a newly drawn one.
        StepSeconds(0.55f);
        ASSERT_FALSE(Open<game::ApologizeFDPanel>()) << "a new bag is a new panel";
    }
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
}

TEST_F(LuckyBag, QuickTapsReachTheVideoAtTwiceAThirdOfTheScale) {
    struct Case {
        int btnMax;
        int taps;  // the tap that asks for the video
    };
    // The third is taken in whole numbers and then doubled: 7 / 3 is 2, giving 4; 8 / 3 is 2,
    // giving 4; 9 / 3 is 3, giving 6.
    for (const Case& c : {Case{7, 4}, Case{8, 4}, Case{9, 6}}) {
        FreshWorld();
        game::ApologizeFDPanel& panel = Arrive(c.btnMax);
        // The taps are direct calls with no frames between them, so the drain takes nothing and
        // the count equals the number of taps. For a scale of 7 the bar then stands at 3/7, about
        // 0.43, before the last tap.
        for (int tap = 1; tap < c.taps; ++tap) panel.onBtn();
        EXPECT_FALSE(VideoAsked()) << c.btnMax;
        EXPECT_NEAR(Bar(panel), static_cast<float>(c.taps - 1) / static_cast<float>(c.btnMax), 0.02f);
        panel.onBtn();
        EXPECT_TRUE(VideoAsked()) << c.btnMax;
        EXPECT_EQ(menuHost->Count("onVibrateShort", ""), c.taps);
        EXPECT_TRUE(log->Contains("请求视频，需要制定类型 JOperate.LBR或JOperate.RP"));
        // On reaching the threshold the bar is shown full although the count behind it goes back
        // to 0, so the bar and btnNum disagree on purpose at this moment.
        EXPECT_EQ(Bar(panel), 1.0f);
        EXPECT_EQ(panel.btnNum, 0.0f);
    }
}

TEST_F(LuckyBag, ADrainStepBetweenTapsCanCostOneMoreTap) {
    game::ApologizeFDPanel& panel = Arrive(7);  // threshold 4
    for (int tap = 0; tap < 4; ++tap) {
        panel.onBtn();
        StepSeconds(0.1f);  // one drain step after each
    }
    // Each tap adds 1 and each step takes 0.1, so the fourth tap reaches 3.7 and drains to 3.6.
    // The fifth brings 4.6, which passes the threshold.
    EXPECT_FALSE(VideoAsked()) << "1 + 0.9 + 0.9 + 0.9 stays below 4";
    panel.onBtn();
    EXPECT_TRUE(VideoAsked());
}

TEST_F(LuckyBag, SlowTapsNeverFillTheBarAndTheDrainStopsAtZero) {
    game::ApologizeFDPanel& panel = Arrive(7);
    for (int tap = 0; tap < 10; ++tap) {
        panel.onBtn();
        // Just over a second holds ten drain steps of 0.1, which take back the whole tap, so ten
        // slow taps add up to nothing.
        StepSeconds(1.05f);
    }
    EXPECT_FALSE(VideoAsked());
    EXPECT_EQ(panel.btnNum, 0.0f);
    panel.onBtn();
    panel.onBtn();
    // Two taps are drained after about two seconds. The third second shows that the count is held
    // at 0 and does not go negative.
    StepSeconds(3.0f);
    EXPECT_EQ(panel.btnNum, 0.0f);
    EXPECT_EQ(Bar(panel), 0.0f);
}

TEST_F(LuckyBag, GameTimeStandsStillWhileTheBagIsUpAndTheBagGoesWithThePanel) {
    game::ApologizeFDPanel& panel = Arrive(7);
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    ASSERT_TRUE(world().FindWithTag("FD"));
    panel.onBtn();
    StepSeconds(0.5f);
    // Half a second of frames takes five steps of 0.1 from the single tap, even though game speed
    // is 0. A drain running on game time would leave 1.0.
    EXPECT_NEAR(panel.btnNum, 0.5f, 0.01f) << "the drain counts real time";
    // The button is pressed like any other.
    Tap(panel.openBtn->sceneObject());
    EXPECT_EQ(menuHost->Count("onVibrateShort", ""), 2);
    // The half point left over, the finger's tap and these three make about 4.5, enough for the
    // threshold of 4 even if a drain step fell in between.
    for (int tap = 0; tap < 3; ++tap) panel.onBtn();
    ASSERT_TRUE(VideoAsked());
    // Three things end at different times: game speed is back at once, the tagged object is gone a
    // frame later, and the panel itself after its closing time.
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    StepFrames(1);
    EXPECT_FALSE(world().FindWithTag("FD"));
    StepSeconds(0.6f);
    EXPECT_FALSE(Open<game::ApologizeFDPanel>());
}

TEST_F(LuckyBag, AWatchedVideoGrantsOneToThreeEnergyAndTheNoticeRefreshesTheMenu) {
    std::set<int> grants;
    std::set<bool> icons;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        FreshWorld();
        // The seed belongs to the world, so it must follow FreshWorld. Twelve different seeds have
        // to bring up every amount and both kinds of row for the sets at the end to match.
        world().random().Seed(seed);
        game::ApologizeFDPanel& panel = Arrive(7);
        for (int tap = 0; tap < 4; ++tap) panel.onBtn();
        StepSeconds(0.6f);
        if (seed == 1) world().Part<game::UIManager>().ShowPanel<game::FDPanel>();  // a themed bag up as well
        AnswerVideo(true);
        if (seed == 1) {
            StepSeconds(0.6f);
            EXPECT_FALSE(Open<game::FDPanel>()) << "the grant closes the themed bag too";
        }
        // A first run starts with 10 energy, so whatever lies above that is the grant. It may
        // exceed the cap the refill keeps to: 3 points give "13/10".
        const int granted = world().Part<game::BrawnManager>().Brawns() - 10;
        grants.insert(granted);
        EXPECT_TRUE(log->Contains("获得道具"));
        StepSeconds(0.5f);
        game::TipsPanel* tips = Open<game::TipsPanel>();
        ASSERT_TRUE(tips && Shown<game::TipsPanel>());
        EXPECT_EQ(tips->countText->text, std::to_string(granted));
        // The outcome table's notice: the coin icon for the rows whose line names coins.
        const bool coinRow = log->Contains("金币");
        EXPECT_EQ(tips->image->sprite, tips->sprites[coinRow ? 0 : 1]) << (coinRow ? "coin row" : "energy row");
        icons.insert(coinRow);
        EXPECT_EQ(Open<game::MainPanel>()->brawns->text, "10/10") << "not before the notice is acknowledged";
        // Energy is already stored at this point. Pressing the notice's button is what brings the
        // menu's text up to date.
        Tap(tips->getBtn->sceneObject());
        EXPECT_EQ(Open<game::MainPanel>()->brawns->text, std::to_string(10 + granted) + "/10");
    }
    EXPECT_EQ(grants, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(icons, (std::set<bool>{false, true})) << "both kinds of row came up";
}

TEST_F(LuckyBag, ASkippedVideoGrantsNothingAndSaysNothing) {
    game::ApologizeFDPanel& panel = Arrive(8);
    // Four taps reach the threshold for a scale of 8 as well, so a video is pending when the
    // answer comes.
    for (int tap = 0; tap < 4; ++tap) panel.onBtn();
    AnswerVideo(false);
    StepSeconds(0.6f);
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 10);
    EXPECT_FALSE(Open<game::TipsPanel>());
    // Goes through all calls by name because Called needs the exact argument, and here no alert
    // with any text is allowed.
    for (auto& call : menuHost->calls) EXPECT_NE(call.first, "ADShowAlert");
}

}  // namespace
}  // namespace menus_test
