// The main menu: first run, the energy refill and its clock, quick play, the buttons.
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"
#include "progress/RefillStamp.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"

namespace menus_test {
namespace {

using namespace std::chrono_literals;
using game::ProgressKeys::FirstRun;
using Span = engine::Clock::TimePoint::duration;

class MainMenu : public MenuTest {
protected:
    // A player who has run the game before: energy and the last grant that long ago.
    void Returning(int energy, Span sinceGrant) {
        // Writes straight to the store, so it must run before OpenMainMenu, which reads these
        // values.
        engine::KeyValueStore& store = world().Part<engine::Store>().Current();
        // Marks the first run as done. Without it the menu would treat the player as new and start
        // with full energy.
        store.SetInt(std::string(FirstRun), 1);
        store.SetInt(std::string(game::ProgressKeys::Levels), 1);
        store.SetInt(std::string(game::ProgressKeys::Brawns), energy);
        // A negative span puts the stamp after kNow, which is how the test of a clock set back
        // makes its future stamp.
        store.SetString(std::string(game::ProgressKeys::BrawnsTime), game::FormatStamp(kNow - sinceGrant));
    }
    game::MainPanel& Menu() { return *Open<game::MainPanel>(); }
    bool ClockShown() { return Menu().brawnsTime->sceneObject().ActiveSelf(); }

    // A whole second, so stamps (kept to the second) are exact.
    const engine::Clock::TimePoint kNow = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
};

TEST_F(MainMenu, AFirstRunStartsWithFullEnergyOneLevelAndNoClock) {
    // The clock is fixed before the menu opens, so the stamp written by the first run can be
    // compared to the exact second.
    world().clock().Set(kNow);
    OpenMainMenu();
    ASSERT_TRUE(Shown<game::MainPanel>());
    EXPECT_EQ(Menu().brawns->text, "10/10");
    EXPECT_EQ(Menu().coins->text, "0");
    EXPECT_FALSE(ClockShown());
    game::BrawnManager& progress = world().Part<game::BrawnManager>();
    EXPECT_EQ(progress.Levels(), 1);
    EXPECT_EQ(progress.GetBrawnsTime(), game::FormatStamp(kNow));
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt(std::string(FirstRun)), 1);
}

TEST_F(MainMenu, EnergyRefillsByWholeSpansOfFiveMinutesWithinTheCap) {
    struct Case {
        int energy;
        Span away;
        int expected;
        bool stampReset;
    };
    // Points are whole spans of 300 s: 1000 s holds three, so 3 becomes 6. The remaining 100 s are
    // dropped, because the stamp moves to now and not to the end of the third span.
    const Case cases[] = {
        {9, 300500ms, 10, true},  // one point; the clock hides at the cap
        {5, 3600s, 5, true},      // twelve points would pass 10: refused whole, the clock restarts all the same
        {5, 300s, 5, false},      // exactly five minutes is not yet more than five
        {5, 301s, 6, true},
        {3, 1000s, 6, true},
    };
    for (const Case& c : cases) {
        FreshWorld();
        // The stamp lies a whole number of seconds back; the clock adds the fraction.
        const auto whole = std::chrono::floor<std::chrono::seconds>(c.away);
        // For 300.5 s the stamp is put 300 s back and the clock half a second past kNow. Stamps
        // hold no fractions, so subtracting 300.5 s directly would not give the span meant.
        Returning(c.energy, whole);
        world().clock().Set(kNow + (c.away - whole));
        OpenMainMenu();
        SCOPED_TRACE(std::to_string(c.energy) + " energy, " + std::to_string(std::chrono::duration<double>(c.away).count()) + " s away");
        EXPECT_EQ(Menu().brawns->text, std::to_string(c.expected) + "/10");
        EXPECT_EQ(ClockShown(), c.expected < 10);
        const std::string stamp = world().Part<game::BrawnManager>().GetBrawnsTime();
        // The current second is the sign of a restart. In the case of exactly 300 s the old stamp
        // must still be there, so that the point can arrive a moment later.
        EXPECT_EQ(stamp == game::FormatStamp(kNow), c.stampReset) << stamp;
    }
}

TEST_F(MainMenu, TheClockShowsMinutesAndSecondsWithoutLeadingZerosAndOnlyTheMinutesPastTheHour) {
    Returning(10, 0s);
    world().clock().Set(kNow);
    OpenMainMenu();
    struct Case {
        Span away;
        const char* shown;
    };
    // 247 s is 4 minutes 7 seconds, shown as "4:7". 3725 s is 62 minutes 5 seconds, and the full
    // hour is dropped, leaving "2:5". Two hours and one second leave "0:1".
    for (const Case& c : {Case{247s, "4:7"}, Case{59s, "0:59"}, Case{3725s, "2:5"}, Case{2h + 1s, "0:1"}}) {
        world().clock().Set(kNow + c.away);
        StepFrames(1);
        // Energy is at the cap, where the clock is hidden, yet its text is still updated each
        // time. That lets these spans be read without a grant changing the energy.
        EXPECT_EQ(Menu().brawnsTime->text, c.shown);
        // A grant that would pass 10 is refused, but the clock starts again from now.
        world().clock().Set(kNow);
        // Without this the 3725 s case would leave its later time as the stamp, and the next case
        // would be measured from there instead of from kNow.
        world().Part<game::BrawnManager>().SetGetBrawnsTime(game::FormatStamp(kNow));
    }
}

TEST_F(MainMenu, AStampInTheFutureShowsZeroRestartsTheClockFromNowAndGrantsNothingForThatSpan) {
    Returning(4, -2h);  // the clock was set back two hours
    world().clock().Set(kNow);
    OpenMainMenu();
    EXPECT_EQ(Menu().brawnsTime->text, "0:0");
    EXPECT_EQ(Menu().brawns->text, "4/10");
    // If the future stamp were kept, the player would wait two hours and then another five minutes
    // for the next point.
    EXPECT_EQ(world().Part<game::BrawnManager>().GetBrawnsTime(), game::FormatStamp(kNow));
    EXPECT_TRUE(log->Contains("lies in the future"));
    // From now on the refill runs as usual.
    world().clock().Set(kNow + 301s);
    // One span has now passed since the replaced stamp, so a single frame is enough to go from 4
    // to 5.
    StepFrames(1);
    EXPECT_EQ(Menu().brawns->text, "5/10");
}

TEST_F(MainMenu, QuickPlayStartsTheStoredLevelForNoEnergy) {
    struct Case {
        int stored;
        int played;
    };
    // Before any level was chosen nothing is stored: quick play starts level 1.
    for (const Case& c : {Case{3, 3}, Case{0, 1}}) {
        FreshWorld();
        // The level goes into the store before the menu opens. A stored 0 stands for no choice yet
        // and must become level 1 in both PlayLevel and tempLevelId.
        world().Part<engine::Store>().Current().SetInt(std::string(game::ProgressKeys::PlayLevelNumber), c.stored);
        OpenMainMenu();
        ASSERT_TRUE(Tap(Menu().playTwoBtn->sceneObject()));
        StepFrames(2);
        EXPECT_EQ(Scene(), "LoadScene");
        EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 10) << "quick play spends nothing";
        EXPECT_EQ(game::PlayLevel(world()), c.played);
        EXPECT_EQ(world().Part<game::BrawnManager>().tempLevelId, c.played) << "so a win unlocks the level after it";
        // The loading scene has to move on to the game by itself within this time, without further
        // input.
        StepSeconds(3.5f);
        EXPECT_EQ(Scene(), "gameplay");
    }
}

TEST_F(MainMenu, EachButtonOpensItsPanel) {
    struct Case {
        const char* button;
        // A function and not a value, because it has to be asked after the tap. It captures the
        // fixture, so it looks at the world and host in use at that moment.
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"PlayOneBtn", [this] { return Shown<game::LevelPanel>(); }},
        {"CoinsBtn", [this] { return Shown<game::GetCoinsPanel>(); }},
        {"BrawnBtn", [this] { return Shown<game::BrawnPanel>(); }},
        {"PackBtn", [this] { return Shown<game::PackPanel>(); }},
        {"SkinBtn", [this] { return Shown<game::SkinShopPanel>(); }},
        {"SignBtn", [this] { return Shown<game::SignPanel>(); }},
        {"TurnBtn", [this] { return Shown<game::TurnPanel>(); }},
        {"GirdBtn", [this] { return Shown<game::GirdPanel>(); }},
        {"ShopBtn", [this] { return Shown<game::GunShopPanel>(); }},
        {"PrivacyBtn", [this] { return menuHost->Called("YinSiZhengCe", ""); }},
    };
    for (const Case& c : cases) {
        // Each button gets a new world, since a panel left open by the previous case could cover
        // the next button and the tap would miss.
        FreshWorld();
        OpenMainMenu();
        ASSERT_TRUE(Tap(c.button)) << c.button;
        StepSeconds(0.4f);
        EXPECT_TRUE(c.opened()) << c.button;
    }
}

TEST_F(MainMenu, TheChannelShowsMoreGamesAndTheEntrancesItSwitchesOn) {
    menuHost->channel["moreGames"] = true;
    menuHost->channel["ysclBtn"] = false;
    // The parts are matched to the entrances in order: sign on, turn off, gird on. The skin button
    // comes fourth, has no part and must stay. The channel is set before the menu opens because
    // the host sends whatever it holds when asked.
    menuHost->channel["entrance"] = "true_false_true";
    OpenMainMenu();
    // Find skips inactive objects, so a null here means hidden as well as absent.
    EXPECT_FALSE(Find("PrivacyBtn"));
    ASSERT_TRUE(Find("MoreBtn"));
    EXPECT_TRUE(Find("SignBtn"));
    EXPECT_FALSE(Find("TurnBtn"));
    EXPECT_TRUE(Find("GirdBtn"));
    EXPECT_TRUE(Find("SkinBtn")) << "entrances past the channel's list keep their place";
    Tap("MoreBtn");
    EXPECT_TRUE(menuHost->Called("ADShowMoreExciting", ""));
}

TEST_F(MainMenu, TheMenuSceneAsksForTheHomeAdvertAndSendsItsNoticeHalfASecondIn) {
    // Enter runs two frames, while OpenMainMenu would let 1.2 s pass. By then the notice would
    // already be out and its delay could not be seen.
    Enter("Mainmenu");
    EXPECT_TRUE(menuHost->Called("CustomizeImg", "3"));
    EXPECT_TRUE(menuHost->Called("ADShowNative", "106"));
    EXPECT_FALSE(menuHost->Called("onReqOperate", "1"));
    StepSeconds(0.5f);
    EXPECT_TRUE(menuHost->Called("onReqOperate", "1"));
}

}  // namespace
}  // namespace menus_test
