// The nine-box draw: two free draws per opening while few boxes are open, videos after that,
// every box opened once for good.
#include <set>

#include "RewardsTest.h"
#include "content/rewards/RewardArt.h"
#include "rewards/GirdPanel.h"

using game::GirdPanel;

namespace {

// Starts each test with 1 energy and no coins, so the prizes can be read off the totals.
class NineBoxes : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        progress().SetBrawns(1);
        progress().SetCoins(0);
    }
    // Reads the stored marks and not the panel, so it shows what would still be open after a
    // restart. A missing key counts as closed.
    std::set<int> OpenBoxes() {
        std::set<int> open;
        for (int i = 0; i < 9; ++i) {
            if (store().GetInt("GirdBox" + std::to_string(i)) == 1) open.insert(i);
        }
        return open;
    }
    // Looks at the whole chain of parents, so a button under a hidden parent counts as hidden.
    static bool Visible(const engine::Ref<engine::Button>& button) { return button->sceneObject().ActiveInHierarchy(); }
    // Looks only at the lid's own switch, which the flip turns off, whatever its parents do.
    static bool LidShown(GirdPanel& panel, int box) { return panel.Items[static_cast<size_t>(box)]->box->ActiveSelf(); }
    // Called before the panel is opened, so that the panel starts from these marks. The box named
    // by the argument is the only one left to draw.
    void OpenAllBut(int closed) {
        for (int i = 0; i < 9; ++i) store().SetInt("GirdBox" + std::to_string(i), i == closed ? 0 : 1);
    }
};

TEST_F(NineBoxes, TwoFreeDrawsOpenTwoBoxesThenOnlyTheVideoButtonIsThere) {
    GirdPanel& panel = Open<GirdPanel>();
    EXPECT_TRUE(Visible(panel.freeBtn));
    EXPECT_FALSE(Visible(panel.openBtn));
    ASSERT_TRUE(Tap(panel.freeBtn));
    std::set<int> first = OpenBoxes();
    ASSERT_EQ(first.size(), 1u);
    // The draw picks the box, so the test learns which one it was from the store and derives the
    // expected prize from that.
    int a = *first.begin();
    EXPECT_TRUE(NoticeSays(GirdPanel::GetDrawType(a), GirdPanel::PrizeOf(a).amount));
    CloseNotice();
    ASSERT_TRUE(Tap(panel.freeBtn));
    CloseNotice();
    std::set<int> both = OpenBoxes();
    ASSERT_EQ(both.size(), 2u);
    int coins = 0, energy = 1;
    // The conditional picks which total to add to: type 1 pays coins, the rest energy. The energy
    // total starts at 1 because SetUp gave that much.
    for (int box : both) (GirdPanel::GetDrawType(box) == 1 ? coins : energy) += GirdPanel::PrizeOf(box).amount;
    EXPECT_EQ(progress().Coins(), coins);
    EXPECT_EQ(progress().Brawns(), energy);
    EXPECT_FALSE(Visible(panel.freeBtn));
    EXPECT_TRUE(Visible(panel.openBtn));

    // A third free draw in the same opening (were the button still there) opens nothing.
    panel.DrawBox();
    // Called directly because the button is hidden. The limit must therefore sit in the draw
    // itself and not only in the button.
    EXPECT_EQ(OpenBoxes(), both);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(NineBoxes, AnOpenedBoxFlipsItsLidAndShowsItsPrize) {
    GirdPanel& panel = Open<GirdPanel>();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(LidShown(panel, i));
    Tap(panel.freeBtn);
    int box = *OpenBoxes().begin();
    game::GirdImg& prize = *panel.imgs[static_cast<size_t>(box)];
    EXPECT_TRUE(LidShown(panel, box));  // still turning
    // The small margin carries the clock past the end of the flip, so the lid has certainly gone.
    StepSeconds(game::GirdItem::kFlipSeconds + 0.05f);
    EXPECT_FALSE(LidShown(panel, box));
    StepSeconds(game::GirdImg::kRevealSeconds);
    EXPECT_FLOAT_EQ(prize.transform().LocalScale().x, 1.0f);
    // Odd boxes show the energy picture and even ones the coin picture, matching the prizes they
    // pay.
    EXPECT_EQ(prize.reward->sprite, box % 2 ? content::art::Energy(world()) : content::art::Coin(world()));
    for (int i = 0; i < 9; ++i) {
        if (i != box) {
            EXPECT_TRUE(LidShown(panel, i));
        }
    }
}

TEST_F(NineBoxes, OpeningAgainAfterTwoBoxesOffersOnlyTheVideo) {
    // Two boxes opened earlier are enough to rule out free draws, although this opening has not
    // used any.
    store().SetInt("GirdBox4", 1);
    store().SetInt("GirdBox7", 1);
    GirdPanel& panel = Open<GirdPanel>();
    EXPECT_FALSE(Visible(panel.freeBtn));
    EXPECT_TRUE(Visible(panel.openBtn));
    EXPECT_FALSE(LidShown(panel, 4));
    EXPECT_FALSE(LidShown(panel, 7));
    StepSeconds(1.1f);
    // Box 4 was open already, so its prize stands at full size without a draw, while the prize of
    // closed box 5 stays shrunk to nothing.
    EXPECT_FLOAT_EQ(panel.imgs[4]->transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel.imgs[5]->transform().LocalScale().x, 0.0f);
    ASSERT_TRUE(Tap(panel.openBtn));
    EXPECT_EQ(Arguments("TestADShowVideo"), std::vector<std::string>{"GirdDraw"});
    VideoSucceeds();
    EXPECT_EQ(OpenBoxes().size(), 3u);
}

// The box may only open once the video has succeeded, so the count stays at the 8 set up and the
// player gets a message instead.
TEST_F(NineBoxes, AFailedVideoOpensNothing) {
    OpenAllBut(3);
    GirdPanel& panel = Open<GirdPanel>();
    Tap(panel.openBtn);
    VideoFails();
    EXPECT_EQ(OpenBoxes().size(), 8u);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Failed to draw lottery!"});
}

// One row of the prize table: the box, what it pays in coins and energy, and the log line that
// goes with it.
struct Box {
    int id;
    int coins;
    int energy;
    const char* log;
};

class BoxPrizes : public NineBoxes, public ::testing::WithParamInterface<Box> {};

// With one box left the draw has no choice, which ties each prize to a known box.
TEST_P(BoxPrizes, TheLastClosedBoxGivesItsOwnPrize) {
    OpenAllBut(GetParam().id);
    GirdPanel& panel = Open<GirdPanel>();
    Tap(panel.openBtn);
    VideoSucceeds();
    EXPECT_EQ(progress().Coins(), GetParam().coins);
    EXPECT_EQ(progress().Brawns(), 1 + GetParam().energy);
    EXPECT_TRUE(log->Contains(GetParam().log));
    EXPECT_EQ(OpenBoxes().size(), 9u);
}

// Each row pays one kind only. Box 6, for example, adds 400 coins and leaves the energy at the 1
// from SetUp.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxPrizes,
                         ::testing::Values(Box{0, 100, 0, "奖励100金币"}, Box{1, 0, 1, "奖励1体力"}, Box{3, 0, 2, "奖励2体力"},
                                           Box{5, 0, 3, "奖励3体力"}, Box{6, 400, 0, "奖励400金币"}, Box{7, 0, 4, "奖励4体力"},
                                           Box{8, 2000, 0, "奖励2000金币"}));

TEST_F(NineBoxes, WithEveryBoxOpenADrawOnlyCongratulates) {
    OpenAllBut(8);
    GirdPanel& panel = Open<GirdPanel>();
    Tap(panel.openBtn);
    VideoSucceeds();
    CloseNotice();
    // Both ways in are tried on a full board, the direct draw here and the video below, and each
    // must raise the message once.
    panel.DrawBox();
    Tap(panel.openBtn);
    VideoSucceeds();
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"Congratulations on receiving all the Nine Palaces rewards!",
                                                  "Congratulations on receiving all the Nine Palaces rewards!"}));
    // Box 8 paid its 2000 coins once. The two later draws added nothing.
    EXPECT_EQ(progress().Coins(), 2000);
    EXPECT_FALSE(NoticeShown());
}

}  // namespace
