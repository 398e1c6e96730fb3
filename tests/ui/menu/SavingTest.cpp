// Every action that pays and grants, as the player meets it in the shipped menu: killed after
// any of its commits it has paid exactly for what it granted, and on a disk that refuses to
// save it has done nothing and says so.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "platform/core/World.h"
#include "tests/support/game/BatchLog.h"
#include "audio/LanguageManager.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/ProgressKeys.h"
#include "progress/RefillStamp.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"
#include "ui/hud/MsgPanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "ui/shop/TipsPanel.h"

namespace menus_test {
namespace {

namespace Keys = game::ProgressKeys;
using testing_support::BatchLog;
using Values = BatchLog::Values;

// A key that was never stored reads as 0, so a skin, gun or box the player has not touched counts
// as not owned, and Diff can start from a disk without the key.
int Int(const Values& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? 0 : engine::IntFromStored(it->second);
}
// Positive for a gain, negative for a payment. The judges negate it for prices: 600 coins before
// and 100 after give -500, so paid is 500.
int Diff(const Values& before, const Values& after, std::string_view key) { return Int(after, key) - Int(before, key); }

// What a disk holds after an action: done (true), not begun (false), or half of it (nothing).
using Verdict = std::optional<bool>;
// With both flags false the result is empty, which is how a half-done action shows. Coins down by
// 500 with no skin stored is neither none nor all, so the caller gets no value.
Verdict WholeOrNothing(bool none, bool all) {
    if (all) return true;
    if (none) return false;
    return std::nullopt;
}

// Declared ahead because the steps of a Flow take the fixture, while the fixture's tests need the
// table of flows.
class Saving;

// One row of the table. The tests run setUp, take a snapshot of the disk, run act, then hand both
// snapshots to judge. Whatever setUp stores is therefore part of the starting point and is not
// judged.
struct Flow {
    const char* name;
    std::function<void(Saving&)> setUp;   // up to the moment of the action
    std::function<void(Saving&)> act;     // the player's taps
    std::function<Verdict(const Values& before, const Values& after)> judge;
    std::function<bool(Saving&)> toldDone;  // the screen says it succeeded
    bool seen = true;  // the player asked for it, so a failure is told (the refill is not)
};

// The parameter is an index into Flows(), so a test fetches its row by reference and the test name
// is built from the same row.
class Saving : public MenuTest, public ::testing::WithParamInterface<int> {
protected:
    // The log goes in before the main menu opens, so what the menu stores while opening passes
    // through it and belongs to the state before the action.
    void SetUp() override {
        MenuTest::SetUp();
        auto store = std::make_unique<BatchLog>();
        // The world takes ownership of the store two lines below, so the raw pointer is taken
        // first. It is valid as long as that store stays installed.
        log = store.get();
        world().Part<engine::Store>().Install(std::move(store));
        OpenMainMenu();
    }

public:
    // What the table of actions below does with the game.
    using MenuTest::AnswerVideo;
    using MenuTest::Open;
    using MenuTest::Scene;
    using MenuTest::Shown;
    using MenuTest::StepFrames;
    using MenuTest::StepSeconds;
    using MenuTest::Tap;
    using MenuTest::world;

    game::BrawnManager& Progress() { return world().Part<game::BrawnManager>(); }
    // A failed ASSERT leaves this helper and not the test that called it. The half second lets the
    // panel open before a flow reaches for its buttons.
    void OpenFromMenu(const std::string& button) {
        ASSERT_TRUE(Tap(button));
        StepSeconds(0.5f);
    }
    bool Alerted(const std::string& text) const { return menuHost->Called("ADShowAlert", text); }
    bool NoticeUp() const { return Shown<game::TipsPanel>(); }
    // Uses EXPECT because an ASSERT macro returns without a value and cannot stand in a function
    // that returns a reference.
    template <class T>
    T& Panel() {
        T* panel = Open<T>();
        EXPECT_TRUE(panel);
        return *panel;
    }

    // Hides the log that MenuTest offers under the same name: in this fixture, log means the
    // record of commits and not the text log.
    BatchLog* log = nullptr;
};

// Built on the first call and kept for the whole run, so references to its rows stay valid. The
// order matters: the test of the Chinese message takes the gun shop as row 1.
const std::vector<Flow>& Flows() {
    static const std::vector<Flow> flows = {
        {"skin shop: a skin for 500 coins",
         [](Saving& t) {
             // Leaves a remainder that can be checked: 600 - 500 = 100, the text toldDone looks
             // for in the shop's balance.
             t.Progress().SetCoins(600);
             t.OpenFromMenu("SkinBtn");
         },
         [](Saving& t) { t.Tap(t.Panel<game::SkinShopPanel>().skinItems[2]->buyBtn->sceneObject()); },
         [](const Values& b, const Values& a) {
             // At least 1 because a skin that is in use is stored as 2 and is owned as well.
             const bool owned = Int(a, Keys::TorvikItemSkin(2)) >= 1;
             const int paid = -Diff(b, a, Keys::Coins);
             return WholeOrNothing(paid == 0 && !owned, paid == 500 && owned);
         },
         [](Saving& t) { return t.Panel<game::SkinShopPanel>().coins->text == "100"; }},
        {"gun shop: a gun for 1200 coins",
         [](Saving& t) {
             // Exactly the price, so the purchase has to succeed with nothing left over.
             t.Progress().SetCoins(1200);
             t.OpenFromMenu("ShopBtn");
             // Choosing the gun belongs to the preparation, so anything it stores falls before the
             // snapshot and is not counted as a commit of the purchase.
             t.Tap("Pick2");
         },
         [](Saving& t) { t.Tap(t.Panel<game::GunShopPanel>().buyBtn->sceneObject()); },
         [](const Values& b, const Values& a) {
             const bool owned = Int(a, "SylvrakeGun2") == 1;
             const int paid = -Diff(b, a, Keys::Coins);
             return WholeOrNothing(paid == 0 && !owned, paid == 1200 && owned);
         },
         [](Saving& t) { return t.Shown<game::MsgPanel>(); }},
        {"prize wheel: a paid spin",
         [](Saving& t) {
             t.Progress().SetCoins(500);
             t.OpenFromMenu("TurnBtn");
         },
         [](Saving& t) {
             t.Tap(t.Panel<game::TurnPanel>().coinDrawBtn->sceneObject());
             // The wait is part of the action: commits made during these 4.5 s are counted and
             // judged together with those of the tap.
             t.StepSeconds(4.5f);
         },
         [](const Values& b, const Values& a) {
             const int paid = -Diff(b, a, Keys::Coins);
             const int won = Diff(b, a, Keys::Brawns);
             // The judge does not know which prize came up, so any win from 1 to 4 points is
             // whole. Coins gone with no energy, or energy with no coins gone, is half an action.
             return WholeOrNothing(paid == 0 && won == 0, paid == 500 && won >= 1 && won <= 4);
         },
         [](Saving& t) { return t.NoticeUp(); }},
        {"nine-box draw: a free box",
         [](Saving& t) { t.OpenFromMenu("GirdBtn"); },
         [](Saving& t) { t.Tap(t.Panel<game::GirdPanel>().freeBtn->sceneObject()); },
         [](const Values& b, const Values& a) {
             int opened = 0;
             int coins = 0;
             int energy = 0;
             for (int box = 0; box < 9; ++box) {
                 const std::string key = std::string(Keys::GirdBoxPrefix) + std::to_string(box);
                 // A box opened by this action has its stored number raised by exactly 1. Other
                 // boxes are skipped and add nothing to the expected prize.
                 if (Diff(b, a, key) != 1) continue;
                 ++opened;
                 // The expected prize comes from the game's own table for that box, so the judge
                 // follows the table if the amounts change. Type 1 is paid in coins, other types
                 // in energy.
                 const game::GirdPrize prize = game::GirdPanel::PrizeOf(box);
                 (prize.type == 1 ? coins : energy) += prize.amount;
             }
             // With no box opened both sums are 0, so this also demands that neither balance
             // moved. The same test thus serves for "none" and for "all".
             const bool paidAsOpened = Diff(b, a, Keys::Coins) == coins && Diff(b, a, Keys::Brawns) == energy;
             return WholeOrNothing(opened == 0 && paidAsOpened, opened == 1 && paidAsOpened);
         },
         [](Saving& t) { return t.NoticeUp(); }},
        {"gift pack: claimed after its video",
         [](Saving& t) { t.OpenFromMenu("PackBtn"); },
         [](Saving& t) {
             t.Tap(t.Panel<game::PackPanel>().getPackBtn->sceneObject());
             // The grant comes with the host's answer, so the answer is part of the action and not
             // of the preparation.
             t.AnswerVideo(true);
         },
         [](const Values& b, const Values& a) {
             const bool claimed = Int(a, Keys::HaulvanePackGetState) == 1;
             const int energy = Diff(b, a, Keys::Brawns);
             return WholeOrNothing(!claimed && energy == 0, claimed && energy == 15);
         },
         [](Saving& t) { return t.NoticeUp(); }},
        {"daily sign-in: the first day",
         [](Saving& t) { t.OpenFromMenu("SignBtn"); },
         [](Saving& t) { t.Tap(*t.Panel<game::SignPanel>().checkInButtons[0].Get()); },
         [](const Values& b, const Values& a) {
             const bool counted = Diff(b, a, Keys::CheckDayCount) == 1;
             const bool signed_ = Int(a, std::string(Keys::CheckInRecordPrefix) + "0") == 2;
             const int energy = Diff(b, a, Keys::Brawns);
             // Three things must reach the disk together: the day count up by 1, the first day's
             // record at 2, and 2 energy points. A commit holding one or two of them is judged as
             // half.
             return WholeOrNothing(!counted && !signed_ && energy == 0, counted && signed_ && energy == 2);
         },
         [](Saving& t) { return t.Alerted("Congratulations on signing get rewards!"); }},
        {"level select: level 1 for one energy point",
         [](Saving& t) { t.OpenFromMenu("PlayOneBtn"); },
         [](Saving& t) { t.Tap(*t.Panel<game::LevelPanel>().levelButtons[0].Get()); },
         [](const Values& b, const Values& a) {
             const int spent = -Diff(b, a, Keys::Brawns);
             // The level must not have been 1 before, or a number left from an earlier game would
             // pass for a choice made now.
             const bool chosen = Int(a, Keys::PlayLevelNumber) == 1 && Int(b, Keys::PlayLevelNumber) != 1;
             return WholeOrNothing(spent == 0 && !chosen, spent == 1 && chosen);
         },
         [](Saving& t) { return t.Scene() != "Mainmenu"; }},
        {"energy refill: two points after 650 s",
         [](Saving& t) {
             // Below the cap of 10, so there is room for the refill: 5 + 2 = 7, shown as "7/10".
             // The action itself is just two frames with no tap.
             t.Progress().SetBrawns(5);
             // The stamp is taken from the world's clock and set back, so the 650 s have already
             // passed and need no stepping.
             t.Progress().SetGetBrawnsTime(game::FormatStamp(t.world().clock().Now() - std::chrono::seconds(650)));
         },
         [](Saving& t) { t.StepFrames(2); },
         [](const Values& b, const Values& a) {
             // at() throws when the key is missing, so both snapshots must hold a stamp.
             const bool restamped = engine::StringFromStored(a.at(std::string(Keys::BrawnsTime))) !=
                                    engine::StringFromStored(b.at(std::string(Keys::BrawnsTime)));
             const int energy = Diff(b, a, Keys::Brawns);
             // Points and new stamp belong in one commit. Points saved under the old stamp would
             // let the same 650 s pay again after a restart, and a new stamp without points would
             // lose them.
             return WholeOrNothing(!restamped && energy == 0, restamped && energy == 2);
         },
         [](Saving& t) { return t.Panel<game::MainPanel>().brawns->text == "7/10"; },
         false},
    };
    return flows;
}

// Killed right after each commit the action makes (and before the first): the disk holds the
// action whole or not at all, and the last commit holds all of it.
TEST_P(Saving, KilledBetweenAnyTwoCommitsLosesNoCoinAndPaysNothingTwice) {
    const Flow& flow = Flows()[static_cast<size_t>(GetParam())];
    flow.setUp(*this);
    // Commits made by setUp are left out: k in the loop below counts from here, and k = 0 is the
    // disk just before the action.
    const size_t start = log->Count();
    const Values before = log->After(start);
    flow.act(*this);
    const size_t commits = log->Count() - start;
    // With no commit at all, k = 0 would also be the last one and the loop would expect a finished
    // action on an untouched disk.
    ASSERT_GE(commits, 1u) << "the action saved nothing";
    for (size_t k = 0; k <= commits; ++k) {
        const Verdict verdict = flow.judge(before, log->After(start + k));
        ASSERT_TRUE(verdict.has_value()) << "killed after commit " << k << " of " << commits << ": half an action";
        // Not begun for each k before the last, done at the last. An action of two commits must
        // therefore leave the first one without any payment or grant. The ASSERT above guards the
        // dereference.
        EXPECT_EQ(*verdict, k == commits) << "killed after commit " << k << " of " << commits;
    }
    EXPECT_TRUE(flow.toldDone(*this));
}

// A disk that refuses every write: nothing is paid or granted, the game's own counts stay as
// stored, and the player is told it could not be saved instead of that it succeeded.
TEST_P(Saving, OnADiskThatRefusesEveryWriteNothingChangesAndThePlayerIsTold) {
    const Flow& flow = Flows()[static_cast<size_t>(GetParam())];
    flow.setUp(*this);
    const Values before = log->After(log->Count());
    const int coins = Progress().Coins();
    const int energy = Progress().Brawns();
    // Set after setUp, whose coins and stamps still have to reach the disk.
    log->refuse = true;
    flow.act(*this);
    // Gives a success notice time to appear, so that its absence at the end means something.
    StepSeconds(0.5f);
    EXPECT_EQ(log->After(log->Count()), before);
    EXPECT_EQ(flow.judge(before, log->After(log->Count())), Verdict(false));
    // Reads the manager's fields directly, so a count changed in memory for a save that failed is
    // caught here.
    EXPECT_EQ(Progress().coins, coins);
    EXPECT_EQ(Progress().brawns, energy);
    // For the refill the flag is false, and the alert must then be absent: the player did not ask
    // for anything.
    EXPECT_EQ(Alerted("Could not save!"), flow.seen);
    EXPECT_FALSE(flow.toldDone(*this));
}

INSTANTIATE_TEST_SUITE_P(Actions, Saving, ::testing::Range(0, static_cast<int>(Flows().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // gtest wants test names of letters, digits and underscores, each
                             // different. The part before the colon is joined with capitals:
                             // "nine-box draw" becomes NineBoxDraw. Two rows must not share that
                             // part.
                             std::string name = Flows()[static_cast<size_t>(info.param)].name;
                             std::string id;
                             bool upper = true;
                             for (char c : name.substr(0, name.find(':'))) {
                                 if (c == ' ' || c == '-') {
                                     upper = true;
                                     continue;
                                 }
                                 // The cast to unsigned char is needed because toupper is
                                 // undefined for negative char values.
                                 id += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                                 upper = false;
                             }
                             return id;
                         });

using SavingOnce = Saving;

// The alias makes a suite of its own, so these tests run once and not for each flow. They have no
// parameter and must not call GetParam().
TEST_F(SavingOnce, CouldNotSaveIsToldInChineseToo) {
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    const Flow& gunShop = Flows()[1];
    gunShop.setUp(*this);
    log->refuse = true;
    gunShop.act(*this);
    EXPECT_TRUE(Alerted("保存失败!"));
    EXPECT_FALSE(Shown<game::MsgPanel>());
}

// Two videos asked for before the first one answered: the pack pays its 15 points once.
TEST_F(SavingOnce, TheGiftPackPaysOnceHoweverManyVideosAnswer) {
    OpenFromMenu("PackBtn");
    const int energy = Progress().Brawns();
    game::PackPanel& pack = Panel<game::PackPanel>();
    Tap(pack.getPackBtn->sceneObject());
    Tap(pack.getPackBtn->sceneObject());
    AnswerVideo(true);
    // The second answer arrives when the pack is already claimed, so the total rises by 15 and not
    // by 30.
    AnswerVideo(true);
    EXPECT_EQ(Progress().Brawns(), energy + 15);
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt(Keys::HaulvanePackGetState), 1);
}

}  // namespace
}  // namespace menus_test
