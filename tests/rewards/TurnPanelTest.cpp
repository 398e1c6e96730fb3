// The prize wheel: where it stops, how long it turns, what it grants and what it costs.
#include <cmath>

#include "RewardsTest.h"
#include "rewards/TurnPanel.h"

using game::TurnPanel;

namespace {

// Checks the prize wheel's resting angle, timing, prices and grants. A spin is paid for and its
// prize stored as soon as it begins; the turning and the closing notice only present that result.
// The buttons therefore stay locked until the notice is closed, and tests that spin repeatedly
// must wait out the turn and close each notice in order. Every test starts with 3 energy and 1200
// coins unless it sets its own.
class PrizeWheel : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        progress().SetBrawns(3);
        progress().SetCoins(1200);
    }
    static float WheelAngle(TurnPanel& panel) { return panel.turnTable->transform().LocalEulerAngles().z; }
    // True only when all three buttons are off, so a false result means that at least one is
    // usable again.
    static bool Locked(TurnPanel& panel) {
        return !panel.adDrawBtn->interactable && !panel.coinDrawBtn->interactable && !panel.closeBtn->interactable;
    }
    // Off a multiple of 45°, in degrees (0 when it is one).
    static float OffSector(float angle) {
        float r = std::fmod(angle, 45.0f);
        // Measures to the nearer multiple, so an angle just short of one also counts as close:
        // 89.999 leaves 44.999, and 45 less that is 0.001.
        return std::min(r, 45.0f - r);
    }
};

class WheelStart : public PrizeWheel, public ::testing::WithParamInterface<float> {};

TEST_P(WheelStart, EverySpinRestsOnTheDrawnSectorWhateverTheStartingAngle) {
    // Exactly three spins at 500 each; with less, the last tap would open the coin panel instead.
    progress().SetCoins(1500);
    TurnPanel& panel = Open<TurnPanel>();
    // Set after opening and before the first tap, so the first spin begins at this angle; later
    // spins begin where the previous one rested.
    panel.turnTable->transform().SetLocalEulerAngles({0, 0, GetParam()});
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(Tap(panel.coinDrawBtn));
        StepSeconds(TurnPanel::kSpinSeconds + 0.1f);
        EXPECT_NEAR(WheelAngle(panel), TurnPanel::RestAngle(panel.dwId), 1e-3f);
        EXPECT_LT(OffSector(WheelAngle(panel)), 1e-3f);
        EXPECT_GE(panel.dwId, 1);
        EXPECT_LE(panel.dwId, 7);
        // Needed before the next round, since the draw button stays locked while the notice is up.
        CloseNotice();
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelStart, ::testing::Values(0.0f, 13.0f, 200.5f, 315.0f, 359.9f));

TEST_F(PrizeWheel, ASpinTurnsForFourSecondsWithEveryButtonLockedUntilTheNoticeIsClosed) {
    TurnPanel& panel = Open<TurnPanel>();
    ASSERT_TRUE(Tap(panel.coinDrawBtn));
    EXPECT_TRUE(Locked(panel));
    // Paid and granted before the wheel moves: the spin only shows the stored result.
    const int granted = 3 + TurnPanel::PrizeOf(panel.dwId).energy;
    EXPECT_EQ(progress().Brawns(), granted);
    EXPECT_EQ(store().GetInt(game::ProgressKeys::Brawns), granted);
    float before = WheelAngle(panel);
    StepSeconds(2.0f);
    EXPECT_NE(WheelAngle(panel), before);  // it is turning
    // The finger may or may not reach the locked button; either is fine as long as the panel does
    // not close.
    EXPECT_FALSE(Tap(panel.closeBtn) && !IsOpen<TurnPanel>());
    EXPECT_TRUE(IsOpen<TurnPanel>());
    // This brings the wait to about 3.8 seconds, just short of the four-second spin; the next 0.3
    // takes it past the end.
    StepSeconds(1.8f);
    EXPECT_FALSE(NoticeShown());
    StepSeconds(0.3f);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Locked(panel));
    EXPECT_EQ(progress().Brawns(), granted) << "the end of the spin grants nothing more";
    CloseNotice();
    EXPECT_FALSE(Locked(panel));
}

TEST_F(PrizeWheel, APaidSpinCostsFiveHundredCoins) {
    TurnPanel& panel = Open<TurnPanel>();
    EXPECT_EQ(panel.price->text, "X500");
    Tap(panel.coinDrawBtn);
    EXPECT_EQ(progress().Coins(), 700);
    EXPECT_EQ(store().GetInt(game::ProgressKeys::Coins), 700);
    EXPECT_TRUE(Locked(panel));
}

TEST_F(PrizeWheel, TooFewCoinsOpenTheCoinPanelAndSpinNothingHoweverMuchEnergy) {
    // One coin short of the price, with plenty of energy, to show that energy cannot pay for a
    // spin.
    progress().SetCoins(499);
    progress().SetBrawns(900);
    TurnPanel& panel = Open<TurnPanel>();
    float before = WheelAngle(panel);
    Tap(panel.coinDrawBtn);
    EXPECT_TRUE(CoinPanelShown());
    EXPECT_EQ(progress().Coins(), 499);
    EXPECT_FALSE(Locked(panel));
    // Longer than a whole spin, so a wheel that had started would have moved or granted by now.
    StepSeconds(4.5f);
    EXPECT_EQ(WheelAngle(panel), before);
    EXPECT_EQ(progress().Brawns(), 900);
}

TEST_F(PrizeWheel, AVideoGivesFiveSpinsEachWaitingForTheNoticeBeforeIt) {
    TurnPanel& panel = Open<TurnPanel>();
    Tap(panel.adDrawBtn);
    EXPECT_EQ(Arguments("TestADShowVideo"), std::vector<std::string>{"Draws"});
    VideoSucceeds();
    int granted = 0;
    for (int spin = 1; spin <= 5; ++spin) {
        StepSeconds(TurnPanel::kSpinSeconds + 0.1f);
        ASSERT_TRUE(NoticeShown()) << "spin " << spin;
        // dwId holds the current spin's prize, so it is read before closing the notice lets the
        // next spin begin.
        granted += TurnPanel::PrizeOf(panel.dwId).energy;
        EXPECT_EQ(progress().Brawns(), 3 + granted);
        // Left open, the notice holds the next spin back.
        float resting = WheelAngle(panel);
        StepSeconds(2.0f);
        EXPECT_EQ(WheelAngle(panel), resting);
        CloseNotice();
    }
    StepSeconds(TurnPanel::kSpinSeconds + 0.5f);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(log->Contains("结束抽奖"));
    // The five spins came from the video, so the coins stay as they were.
    EXPECT_EQ(progress().Coins(), 1200);
}

TEST_F(PrizeWheel, AFailedVideoSpinsNothing) {
    TurnPanel& panel = Open<TurnPanel>();
    Tap(panel.adDrawBtn);
    VideoFails();
    StepSeconds(4.5f);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Lottery failed!"});
}

// One row per prize: energy is both the amount granted and the number on the notice, and
// noticeType selects the notice's icon.
struct Sector {
    int id;
    const char* log;
    int energy;
    int noticeType;
};

class WheelSectors : public PrizeWheel, public ::testing::WithParamInterface<Sector> {};

TEST_P(WheelSectors, GrantEnergyAndShowTheirNotice) {
    EXPECT_EQ(TurnPanel::PrizeOf(GetParam().id).energy, GetParam().energy);
    TurnPanel& panel = Open<TurnPanel>();
    // Setting the id and ending the turn by hand skips the start of a spin, where the grant
    // happens, so energy stays at 3.
    panel.dwId = GetParam().id;
    panel.OnTurnFinished();
    EXPECT_TRUE(log->Contains(std::string("奖牌ID:") + std::to_string(GetParam().id)));
    EXPECT_TRUE(log->Contains(GetParam().log));
    EXPECT_EQ(progress().Brawns(), 3) << "the prize was stored when the spin began";
    EXPECT_EQ(progress().Coins(), 1200);
    EXPECT_TRUE(NoticeSays(GetParam().noticeType, GetParam().energy));
}

// Energy rises by one every two ids, from 1 for ids 1 and 2 up to 4 for id 7. Odd ids use notice
// type 1 and even ids type 2.
INSTANTIATE_TEST_SUITE_P(All, WheelSectors,
                         ::testing::Values(Sector{1, "奖励100金币", 1, 1}, Sector{2, "奖励1体力", 1, 2}, Sector{3, "奖励200金币", 2, 1},
                                           Sector{4, "奖励2体力", 2, 2}, Sector{5, "奖励300金币", 3, 1}, Sector{6, "奖励3体力", 3, 2},
                                           Sector{7, "奖励400金币", 4, 1}));

TEST_F(PrizeWheel, DrawsCoverTheSevenSectorsAndNeverTheEighth) {
    std::set<int> seen;
    // The fixture seeds the random source, so these 400 draws repeat from run to run.
    for (int i = 0; i < 400; ++i) seen.insert(TurnPanel::GetDwId(world()));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
