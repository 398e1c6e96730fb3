// The gun shop: what it shows, what buying costs and stores, and how the rating bars fill.
#include "RewardsTest.h"
#include "platform/ui/UiRect.h"
#include "rewards/GunShopPanel.h"
#include "ui/hud/MsgPanel.h"

using game::GunShopPanel;

namespace {

class GunShop : public rewards_test::RewardsTest {
protected:
    // The shop keeps one key for each gun, and only the value 1 counts as owned.
    bool Owned(int id) { return store().GetInt("SylvrakeGun" + std::to_string(id)) == 1; }
    // Finds the thumbnail by its place in the scene. The result of Find is used unchecked, so an
    // id without a Pick node must not be passed.
    engine::SceneObject& Pick(GunShopPanel& panel, int id) {
        return panel.transform().Find("Content/Form/Box/Pick" + std::to_string(id))->sceneObject();
    }
    static bool BuyShown(GunShopPanel& panel) { return panel.buyBtn->sceneObject().ActiveInHierarchy(); }
};

TEST_F(GunShop, AFreshInstallOwnsTheFirstGun) {
    // Set before the panel opens, because the name and price are filled in on opening.
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    GunShopPanel& panel = Open<GunShopPanel>();
    EXPECT_EQ(panel.GunName->text, "射钉枪");
    EXPECT_EQ(panel.GunPrice->text, "已拥有");
    EXPECT_FALSE(BuyShown(panel));
    // Nothing was bought, so opening the shop is what records the first gun as owned.
    EXPECT_TRUE(Owned(0));
    EXPECT_TRUE(panel.gunsItems[0]->sceneObject().ActiveSelf());
    for (size_t i = 1; i < panel.gunsItems.size(); ++i) EXPECT_FALSE(panel.gunsItems[i]->sceneObject().ActiveSelf());
}

TEST_F(GunShop, ChoosingAGunShowsItsNameAndPrice) {
    GunShopPanel& panel = Open<GunShopPanel>();
    ASSERT_TRUE(Tap(Pick(panel, 2)));
    EXPECT_EQ(panel.selectGunId, 2);
    EXPECT_EQ(panel.GunName->text, "Staple Gun");
    EXPECT_EQ(panel.GunPrice->text, "1200 Coins");
    EXPECT_TRUE(BuyShown(panel));
    EXPECT_TRUE(panel.gunsItems[2]->sceneObject().ActiveSelf());
    EXPECT_FALSE(panel.gunsItems[0]->sceneObject().ActiveSelf());
}

TEST_F(GunShop, TheShownGunsThumbnailAloneIsFramed) {
    GunShopPanel& panel = Open<GunShopPanel>();
    const int count = static_cast<int>(panel.gunsItems.size());
    // Gun 0 is the one shown on opening, so coming back to it last proves that a frame can return
    // as well as go.
    for (int id : {3, 5, 0}) {
        ASSERT_TRUE(Tap(Pick(panel, id)));
        StepFrames(1);
        for (int other = 0; other < count; ++other) {
            engine::Transform* chosen = panel.gunsItems[static_cast<size_t>(other)]->transform().Find("Chosen");
            ASSERT_NE(chosen, nullptr) << "gun " << other << " has a frame";
            engine::SceneObject& frame = chosen->sceneObject();
            EXPECT_EQ(frame.ActiveInHierarchy(), other == id) << "shown " << id << ", frame of " << other;
            // A hidden frame only has to be hidden. The position is checked for the shown gun
            // alone.
            if (other != id) continue;
            // Compares the centres in interface space, since the frame hangs under the gun's item
            // and the thumbnail under the list.
            glm::vec2 offset = engine::UiRect::SpaceOf(frame).Center() - engine::UiRect::SpaceOf(Pick(panel, id)).Center();
            EXPECT_LT(glm::length(offset), 1.0f) << "the frame sits round its own thumbnail";
        }
    }
}

// Having just the price is enough: 1200 coins less 1200 leaves 0.
TEST_F(GunShop, TheExactPriceBuysTheGun) {
    progress().SetCoins(1200);
    GunShopPanel& panel = Open<GunShopPanel>();
    EXPECT_EQ(panel.coins->text, "1200");
    Tap(Pick(panel, 2));
    ASSERT_TRUE(Tap(panel.buyBtn));
    EXPECT_EQ(progress().Coins(), 0);
    // The store is checked beside the manager, so the payment is known to have been written.
    EXPECT_EQ(store().GetInt(game::ProgressKeys::Coins), 0);
    EXPECT_TRUE(Owned(2));
    EXPECT_EQ(panel.GunPrice->text, "Owned");
    EXPECT_FALSE(BuyShown(panel));
    EXPECT_EQ(panel.coins->text, "0");
    auto* message = ui().GetPanel<game::MsgPanel>();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->sceneObject().ActiveSelf());
    EXPECT_EQ(message->message->text, "Buy item successful!");
}

// At 1199 coins against a price of 1200 the shop must neither take the coins nor mark the gun as
// owned, and the buy button has to stay for another try.
TEST_F(GunShop, OneCoinShortOpensTheCoinPanelAndChangesNothing) {
    progress().SetCoins(1199);
    GunShopPanel& panel = Open<GunShopPanel>();
    Tap(Pick(panel, 2));
    Tap(panel.buyBtn);
    EXPECT_TRUE(CoinPanelShown());
    EXPECT_EQ(progress().Coins(), 1199);
    EXPECT_FALSE(Owned(2));
    EXPECT_TRUE(BuyShown(panel));
}

TEST_F(GunShop, ABoughtGunStaysOwnedWhenTheShopOpensAgain) {
    // Written before the shop opens, as an earlier purchase would have left it.
    store().SetInt("SylvrakeGun4", 1);
    GunShopPanel& panel = Open<GunShopPanel>();
    Tap(Pick(panel, 4));
    EXPECT_EQ(panel.GunPrice->text, "Owned");
    EXPECT_FALSE(BuyShown(panel));
    // A gun that was not bought still shows its price, so ownership is kept for each gun
    // separately.
    Tap(Pick(panel, 5));
    EXPECT_EQ(panel.GunPrice->text, "3000 Coins");
}

TEST_F(GunShop, ARatingOfOneFillsInAboutAHundredStepsAndZeroStaysEmpty) {
    GunShopPanel& panel = Open<GunShopPanel>();
    game::GunsItem& gun = *panel.gunsItems[1];
    gun.Damage = 0.0f;
    gun.Accuracy = 1.0f;
    // The ratings were changed after the panel opened, so the gun is chosen again to make the bars
    // take them up.
    panel.GetGun(1);
    int frames = 0;
    // The limit of 300 ends the loop if the bar never fills, and the frame count below then fails
    // the test.
    while (panel.accuracyBar->fill < 1.0f && frames < 300) {
        StepFrames(1);
        ++frames;
    }
    // A bar grows by about 0.01 a frame, so a rating of 1 takes about 100 frames.
    EXPECT_NEAR(frames, 100, 3);
    // The last step may carry the bar slightly past its rating, by no more than about one step.
    EXPECT_LT(panel.accuracyBar->fill, 1.01f);
    // Another second passes to show that a full bar has stopped growing.
    StepSeconds(1.0f);
    EXPECT_LT(panel.accuracyBar->fill, 1.01f);
    EXPECT_FLOAT_EQ(panel.damageBar->fill, 0.0f);
}

TEST_F(GunShop, ChoosingAnotherGunRefillsEveryBarToItsOwnRatings) {
    GunShopPanel& panel = Open<GunShopPanel>();
    Tap(Pick(panel, 3));  // fire rate 0.3, bullets 1.0
    // Long enough for the first gun's bars to be partly filled when the second gun is chosen.
    StepSeconds(0.5f);
    Tap(Pick(panel, 5));  // fire rate 1.0, bullets 0.9
    // The bar restarts from empty on a new choice and does not carry on from the first gun's fill.
    EXPECT_LT(panel.fireRateBar->fill, 0.05f);
    StepSeconds(2.5f);
    // The tolerance is one step of 0.01 and a little for rounding, since a bar stops at the first
    // step that reaches its rating.
    EXPECT_NEAR(panel.fireRateBar->fill, 1.0f, 0.011f);
    EXPECT_NEAR(panel.bulletsBar->fill, 0.9f, 0.011f);
    EXPECT_NEAR(panel.portablityBar->fill, 0.4f, 0.011f);
    EXPECT_NEAR(panel.damageBar->fill, 0.7f, 0.011f);
    EXPECT_NEAR(panel.accuracyBar->fill, 0.6f, 0.011f);
}

}  // namespace
