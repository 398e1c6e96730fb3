// The reward games reached the way a player reaches them: from the main menu of the shipped
// menu scene, and by the host's push while the menu is open.
#include "RewardsTest.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "rewards/FDYPanel.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"
#include "ui/menu/MainPanel.h"

namespace {

// Drives the reward games from the main menu, so a button, its panel and the menu's own counters
// are checked together. SetUp loads the menu scene on top of the shared fixture and waits until
// the menu is up. The tests then tap a menu button, act in the panel that opens, and read the
// menu's labels against the shared progress. The waits between taps matter, because panels need
// time to appear and go before a finger can reach what they cover.
class FromTheMenu : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
        content::CreateOperateFunction(world());
        world().Part<engine::Scenes>().LoadNow("Mainmenu");
        StepSeconds(1.2f);
        menu = ui().GetPanel<game::MainPanel>();
        ASSERT_TRUE(menu);
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use menu
        // without checking it.
        ASSERT_TRUE(menu->sceneObject().ActiveInHierarchy());
    }
    // A failed ASSERT leaves only this helper, not the calling test, so callers check afterwards
    // that the panel is gone.
    void Close(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(Tap(button));
        StepSeconds(0.6f);
    }
    game::MainPanel* menu = nullptr;
};

TEST_F(FromTheMenu, SigningInShowsTheNewEnergyOnTheMenu) {
    EXPECT_EQ(menu->brawns->text, "10/10");
    ASSERT_TRUE(Tap(menu->signBtn));
    StepSeconds(0.4f);
    auto* sign = ui().GetPanel<game::SignPanel>();
    ASSERT_TRUE(IsOpen<game::SignPanel>());
    ASSERT_TRUE(Tap(*sign->checkInButtons[0].Get()));
    // Day one is worth 2, so 10 becomes 12: the count may pass the ten after the slash. The label
    // is read with the sign panel still open, so it must refresh without waiting for the close.
    EXPECT_EQ(menu->brawns->text, "12/10");
    Close(sign->closeBtn);
    EXPECT_FALSE(IsOpen<game::SignPanel>());
}

TEST_F(FromTheMenu, ABoxOfTheNineBoxDrawRefreshesBothCountersWhenItsNoticeCloses) {
    ASSERT_TRUE(Tap(menu->girdBtn));
    StepSeconds(0.4f);
    auto* gird = ui().GetPanel<game::GirdPanel>();
    ASSERT_TRUE(Tap(gird->freeBtn));
    ASSERT_TRUE(NoticeShown());
    CloseNotice();
    EXPECT_EQ(menu->coins->text, std::to_string(progress().Coins()));
    EXPECT_EQ(menu->brawns->text, std::to_string(progress().Brawns()) + "/10");
    // The prize is drawn at random, so either counter may be the one that rose from its start of 0
    // coins or 10 energy.
    EXPECT_TRUE(progress().Coins() > 0 || progress().Brawns() > 10);
}

TEST_F(FromTheMenu, AWheelSpinWithoutCoinsLeadsToTheCoinPanel) {
    ASSERT_TRUE(Tap(menu->turnBtn));
    StepSeconds(0.4f);
    auto* wheel = ui().GetPanel<game::TurnPanel>();
    ASSERT_TRUE(Tap(wheel->coinDrawBtn));
    StepSeconds(0.4f);
    EXPECT_TRUE(CoinPanelShown());
}

TEST_F(FromTheMenu, AWheelSpinBoughtWithCoinsShowsTheCoinsLeft) {
    progress().SetCoins(800);
    ASSERT_TRUE(Tap(menu->turnBtn));
    StepSeconds(0.4f);
    auto* wheel = ui().GetPanel<game::TurnPanel>();
    ASSERT_TRUE(Tap(wheel->coinDrawBtn));
    // 800 less the price of 500, read before the wheel stops: the menu shows the payment at once.
    EXPECT_EQ(menu->coins->text, "300");
    StepSeconds(game::TurnPanel::kSpinSeconds + 0.1f);
    CloseNotice();
    EXPECT_EQ(menu->brawns->text, std::to_string(progress().Brawns()) + "/10");
}

TEST_F(FromTheMenu, TheShopOpensOnTheOwnedNailGun) {
    ASSERT_TRUE(Tap(menu->shopBtn));
    StepSeconds(0.4f);
    auto* shop = ui().GetPanel<game::GunShopPanel>();
    EXPECT_EQ(shop->GunPrice->text, "Owned");
    EXPECT_EQ(shop->coins->text, "0");
}

TEST_F(FromTheMenu, APushedRainFallsOverTheMenu) {
    AnswerHost("callAcceptOperate", "Lucky bag rain");
    StepSeconds(0.4f);
    auto* rain = ui().GetPanel<game::FDYPanel>();
    ASSERT_TRUE(IsOpen<game::FDYPanel>());
    ASSERT_TRUE(Tap(rain->openBtn));
    StepSeconds(2.0f);
    // Two seconds after the start the rain must still be running, with the menu active beneath it.
    EXPECT_TRUE(IsOpen<game::FDYPanel>());
    EXPECT_TRUE(menu->sceneObject().ActiveInHierarchy());
}

}  // namespace
