// The win, lose and energy panels as the player meets them at the end of a level.
#include <gtest/gtest.h>

#include "audio/LanguageManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/game/TestPanels.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"
#include "ui/result/SiteCompletePanel.h"
#include "ui/result/WinPanel.h"
#include "ui/shop/BrawnPanel.h"

using game::BrawnManager;
using game::BrawnPanel;
using game::LostPanel;
using game::UIManager;
using game::WinPanel;

namespace {

enum class Result { Win, Lost };
// Used in the names of the generated tests, so the words must stay different and free of spaces.
const char* Name(Result r) { return r == Result::Win ? "win" : "lost"; }

// Runs the panels without the shipped menu: scenes are empty, panels, host receiver and sound
// player are set up by hand, and buttons are invoked directly. The tests then read the scene name,
// the energy and the recorded host calls.
class ResultPanels : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        for (const char* scene : {"gameplay", "LoadScene", "LoadHomeScene"}) {
            // The scenes load nothing. The panels just need names they can travel to, and the
            // tests read the name of the active scene.
            world().Part<engine::Scenes>().Register(scene, -1, [](engine::World&) {});
        }
        world().Part<engine::Scenes>().LoadNow("gameplay");
        testing_support::RegisterResultPanels(world());
        MakeBridgeReceiver();
        testing_support::MakeSoundPlayer(world());
    }

    // The level as the level select leaves it: in memory, stored, and the energy left.
    void Playing(int level, int unlocked, int energy) {
        BrawnManager& progress = world().Part<BrawnManager>();
        // The level is kept in two places, in memory here and stored by SetPlayLevel below. Both
        // start out equal so that a test can see whether a button moves both.
        progress.tempLevelId = level;
        progress.SetLevels(unlocked);
        progress.SetBrawns(energy);
        game::SetPlayLevel(world(), level);
    }

    // Opens the panel over a frozen level, as the game manager does, and lets its buttons wire up.
    game::BasePanel& End(Result result) {
        // Frozen on purpose: the tests can then see that a button sets the speed back to 1.
        world().time().SetGameSpeed(0.0f);
        UIManager& ui = world().Part<UIManager>();
        // The cast gives both branches of the conditional a common type, as two unrelated panel
        // pointers have none.
        game::BasePanel* panel = result == Result::Win ? static_cast<game::BasePanel*>(ui.ShowPanel<WinPanel>())
                                                       : ui.ShowPanel<LostPanel>();
        EXPECT_NE(panel, nullptr);
        StepFrames(1);
        return *panel;
    }

    // Invokes the handler directly, without a pointer position or a hit test, so a panel lying on
    // top does not block the click.
    static void Click(engine::Ref<engine::Button> button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    // Anything that is not a win panel is taken for a lose panel without a check, so it may be
    // given just these two. The same holds for HomeOf.
    static engine::Ref<engine::Button> RestartOf(game::BasePanel& panel) {
        if (auto* win = dynamic_cast<WinPanel*>(&panel)) return win->restartBtn;
        return static_cast<LostPanel&>(panel).restartBtn;
    }
    static engine::Ref<engine::Button> HomeOf(game::BasePanel& panel) {
        if (auto* win = dynamic_cast<WinPanel*>(&panel)) return win->homeBtn;
        return static_cast<LostPanel&>(panel).homeBtn;
    }

    // The arguments of one kind of host request, in the order they were made. By default this is
    // the plain advert request; the tests pass another name to list show requests or notices.
    std::vector<std::string> Adverts(const char* request = "ADShowNative") const {
        std::vector<std::string> out;
        for (auto& call : host->CallsOf(request)) out.push_back(call.argument);
        return out;
    }
    // Read from the store and not from the manager, so a test comparing both notices a change that
    // was not saved.
    int StoredEnergy() { return world().Part<engine::Store>().Current().GetInt(game::ProgressKeys::Brawns); }
    const std::string& Scene() { return world().Part<engine::Scenes>().Active().name; }
    // A panel that was never made, one already destroyed and one that is hidden all count as not
    // open. The reference is tested before it is followed.
    bool EnergyPanelOpen() const {
        auto it = world().Part<UIManager>().panelDic.find("BrawnPanel");
        return it != world().Part<UIManager>().panelDic.end() && it->second && it->second->sceneObject().ActiveSelf();
    }
};

// The level just won, the highest unlocked level before the win, and the one expected after it.
struct Unlock {
    int level;
    int unlocked;
    int after;
};

class WinUnlock : public ResultPanels, public ::testing::WithParamInterface<Unlock> {};

// Winning 4 of 4 gives 5, while winning 2 of 4 leaves 4. Winning 10 of 10 gives 11, one past the
// last level, so the stored number can exceed the number of levels. The exact list of sounds also
// shows that the win sound plays once.
TEST_P(WinUnlock, OnlyWinningTheHighestUnlockedLevelUnlocksOneMore) {
    Playing(GetParam().level, GetParam().unlocked, 5);
    End(Result::Win);
    EXPECT_EQ(world().Part<BrawnManager>().Levels(), GetParam().after);
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt(game::ProgressKeys::Levels), GetParam().after);
    EXPECT_EQ(testing_support::RecentSounds(world()), std::vector<std::string>{"Sounds/Win"});
}

INSTANTIATE_TEST_SUITE_P(Levels, WinUnlock,
                         ::testing::Values(Unlock{4, 4, 5}, Unlock{2, 4, 4}, Unlock{10, 10, 11}, Unlock{1, 1, 2}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Of" + std::to_string(info.param.unlocked);
                         });

TEST_F(ResultPanels, EveryShowAsksForItsAdvertThenSendsItsNoticeAndEveryHideAsksForTheInGameOne) {
    Playing(2, 5, 5);
    End(Result::Win);
    world().Part<UIManager>().ShowPanel<WinPanel>();  // the same instance again
    EXPECT_EQ(Adverts("TestADShowNative"), (std::vector<std::string>{"103", "103"}));
    EXPECT_EQ(Adverts("onReqOperate"), (std::vector<std::string>{"3", "3"}));
    // Counts inactive panels too, so a hidden duplicate would be found.
    EXPECT_EQ(world().FindAllComponents<WinPanel>(true).size(), 1u);

    End(Result::Lost);
    EXPECT_EQ(Adverts("TestADShowNative"), (std::vector<std::string>{"103", "103", "104"}));
    EXPECT_EQ(Adverts("onReqOperate"), (std::vector<std::string>{"3", "3", "4"}));
    EXPECT_EQ(testing_support::RecentSounds(world()).back(), "Sounds/Lost");

    // The advert request always comes before its notice.
    std::vector<std::string> order;
    // Two kinds of request are merged into one list here, because the separate lists above cannot
    // show which came first.
    for (auto& call : host->Calls()) {
        if (call.method == "TestADShowNative" || call.method == "onReqOperate") order.push_back(call.argument);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"103", "3", "103", "3", "104", "4"}));

    world().Part<UIManager>().HidePanel<WinPanel>();
    world().Part<UIManager>().HidePanel<LostPanel>();
    // Showing the panels made no request of this kind, so the two entries come from the two hides.
    EXPECT_EQ(Adverts(), (std::vector<std::string>{"108", "108"}));
}

TEST_F(ResultPanels, NextWithOneEnergyAfterLevelThreeSpendsItAndStartsLevelFour) {
    // Level 3 is also the highest unlocked, so the win opens level 4 for Next. One point of energy
    // is just enough and ends at 0.
    Playing(3, 3, 1);
    auto& panel = static_cast<WinPanel&>(End(Result::Win));
    // Drops the requests made while the panel was shown, so that the advert checked below belongs
    // to the click.
    host->ClearCalls();
    Click(panel.nextBtn);
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 0);
    EXPECT_EQ(StoredEnergy(), 0);
    EXPECT_EQ(world().Part<BrawnManager>().tempLevelId, 4);
    EXPECT_EQ(game::PlayLevel(world()), 4);
    EXPECT_EQ(Adverts(), std::vector<std::string>{"108"});
    EXPECT_EQ(testing_support::RecentSounds(world()).back(), "Sounds/Button");
    // The scene changes on a following frame, not within the click.
    StepFrames(1);
    EXPECT_EQ(Scene(), "LoadScene");
}

// The last level's Next ends the game: the site-complete screen, whose button goes home for
// no energy, instead of level 1 with no word that the site is finished.
TEST_F(ResultPanels, NextAfterLevelTenShowsTheSiteCompleteAndItsButtonGoesHome) {
    Playing(10, 10, 2);
    auto& panel = static_cast<WinPanel&>(End(Result::Win));
    Click(panel.nextBtn);
    auto& panels = world().Part<game::UIManager>().panelDic;
    // Checked with contains first, because the lookup by index on the next line would add an empty
    // entry for a missing panel.
    ASSERT_TRUE(panels.contains(game::SiteCompletePanel::PanelName));
    auto* ending = static_cast<game::SiteCompletePanel*>(panels[game::SiteCompletePanel::PanelName].Get());
    ASSERT_NE(ending, nullptr);
    // The level number stays at 10 and neither moves on to 11 nor wraps to 1.
    EXPECT_EQ(world().Part<BrawnManager>().tempLevelId, 10);
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 2) << "nothing spent";
    // Time passes before the button is used, which also shows that the screen waits for the player
    // and does not go home by itself.
    StepSeconds(1.0f);
    Click(ending->homeBtn);
    StepFrames(1);
    EXPECT_EQ(Scene(), "LoadHomeScene");
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 2);
}

// next may be true just for a win: the lose panel has no such case in the list, and the test casts
// the panel to a win panel to reach the button.
struct NoEnergyCase {
    Result result;
    bool next;  // Next, else Restart
};

class NoEnergy : public ResultPanels, public ::testing::WithParamInterface<NoEnergyCase> {};

TEST_P(NoEnergy, OpensTheEnergyPanelOverTheResultClicksAndChangesNothingElse) {
    Playing(3, 3, 0);
    game::BasePanel& panel = End(GetParam().result);
    engine::Ref<engine::Button> button = GetParam().next ? static_cast<WinPanel&>(panel).nextBtn : RestartOf(panel);
    Click(button);
    // The speed goes back to 1 even though no level starts.
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    EXPECT_TRUE(EnergyPanelOpen());
    EXPECT_EQ(testing_support::RecentSounds(world()).back(), "Sounds/Button");
    // A whole second, so that a late scene change or a delayed closing of the result panel would
    // show in the checks below.
    StepSeconds(1.0f);
    EXPECT_TRUE(panel.sceneObject().ActiveSelf()) << "the result panel stays under the energy panel";
    EXPECT_EQ(Scene(), "gameplay");
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 0);
    EXPECT_EQ(world().Part<BrawnManager>().tempLevelId, 3);
    EXPECT_EQ(game::PlayLevel(world()), 3);
    // No "108" here, the request that comes with hiding a result panel, so the list also confirms
    // that the panel was not hidden.
    EXPECT_EQ(Adverts(), std::vector<std::string>{"101"}) << "only the energy panel's own advert";
}

INSTANTIATE_TEST_SUITE_P(Buttons, NoEnergy,
                         ::testing::Values(NoEnergyCase{Result::Win, true}, NoEnergyCase{Result::Win, false},
                                           NoEnergyCase{Result::Lost, false}),
                         [](const auto& info) {
                             return std::string(Name(info.param.result)) + (info.param.next ? "Next" : "Restart");
                         });

class Travel : public ResultPanels, public ::testing::WithParamInterface<Result> {};

// Level 6 with 8 unlocked: a restart must stay on 6 and not jump to the highest level. From 3
// points one is spent, in memory and in the store.
TEST_P(Travel, RestartSpendsOneEnergyAndReplaysTheStoredLevel) {
    Playing(6, 8, 3);
    game::BasePanel& panel = End(GetParam());
    host->ClearCalls();
    Click(RestartOf(panel));
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 2);
    EXPECT_EQ(StoredEnergy(), 2);
    EXPECT_EQ(game::PlayLevel(world()), 6);
    EXPECT_EQ(Adverts(), std::vector<std::string>{"108"});
    StepFrames(1);
    EXPECT_EQ(Scene(), "LoadScene");
}

// Energy is 0 on purpose: the same click on Restart would open the energy panel, while going home
// must work without it.
TEST_P(Travel, GoHomeWithNoEnergyCostsNothingAndLoadsTheHomeLoadingScene) {
    Playing(6, 8, 0);
    game::BasePanel& panel = End(GetParam());
    host->ClearCalls();
    Click(HomeOf(panel));
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 0);
    EXPECT_FALSE(EnergyPanelOpen());
    // Home asks for advert 106, not the 108 that Restart and Next ask for.
    EXPECT_EQ(Adverts(), std::vector<std::string>{"106"});
    EXPECT_EQ(testing_support::RecentSounds(world()).back(), "Sounds/Button");
    StepFrames(1);
    EXPECT_EQ(Scene(), "LoadHomeScene");
}

INSTANTIATE_TEST_SUITE_P(Panels, Travel, ::testing::Values(Result::Win, Result::Lost),
                         [](const auto& info) { return std::string(Name(info.param)); });

struct VideoCase {
    bool success;
    game::Language language;
    const char* alert;
};

class EnergyVideo : public ResultPanels, public ::testing::WithParamInterface<VideoCase> {};

// The energy panel is reached as a player reaches it, through Restart with no energy. Clearing the
// host calls afterwards makes the video request, the alert and any advert below belong to this
// attempt alone.
TEST_P(EnergyVideo, OpenedFromTheLosePanelPaysOnlyOnSuccessAndAlwaysAlerts) {
    world().Part<game::LanguageChoice>().mLanguage = GetParam().language;
    Playing(4, 4, 0);
    game::BasePanel& lost = End(Result::Lost);
    Click(RestartOf(lost));
    StepFrames(1);
    BrawnPanel* energy = world().Part<UIManager>().GetPanel<BrawnPanel>();
    ASSERT_NE(energy, nullptr);
    // Kept as a Ref so that its destruction can be seen after the wait, when the raw pointer may
    // no longer be used.
    engine::Ref<BrawnPanel> energyRef(energy);
    host->ClearCalls();

    Click(energy->freeBtn);
    ASSERT_EQ(host->CallsOf("TestADShowVideo").size(), 1u);
    EXPECT_EQ(host->CallsOf("TestADShowVideo")[0].argument, "Brawns");
    EXPECT_TRUE(host->CallsOf("ADShowAlert").empty()) << "nothing is said before the video ends";
    // The reply goes through the same receiver methods the host calls, one for success and one for
    // failure, so the whole path from the reply to the grant is covered.
    AnswerHost(GetParam().success ? "callMsg" : "callFail", GetParam().success ? "ok" : "cancelled");

    ASSERT_EQ(host->CallsOf("ADShowAlert").size(), 1u);
    EXPECT_EQ(host->CallsOf("ADShowAlert")[0].argument, GetParam().alert);
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), GetParam().success ? 10 : 0);
    EXPECT_EQ(StoredEnergy(), GetParam().success ? 10 : 0);
    StepSeconds(1.0f);
    // Success destroys the panel and asks for advert 106. After a failure it stays open, with no
    // advert, so the player can try again.
    EXPECT_EQ(static_cast<bool>(energyRef), !GetParam().success) << "success closes the energy panel";
    EXPECT_EQ(Adverts(), GetParam().success ? std::vector<std::string>{"106"} : std::vector<std::string>{});
    EXPECT_TRUE(lost.sceneObject().ActiveSelf()) << "the lose panel stays";
    EXPECT_EQ(Scene(), "gameplay");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EnergyVideo,
    ::testing::Values(VideoCase{true, game::Language::English, "Congratulations on successfully get 10 brawns!"},
                      VideoCase{false, game::Language::English, "Failed to collect brawns!"},
                      VideoCase{true, game::Language::Chinese, "恭喜成功领取10体力!"},
                      VideoCase{false, game::Language::Chinese, "领取体力失败!"}),
    [](const auto& info) {
        return std::string(info.param.success ? "Success" : "Failure") + game::LanguageName(info.param.language);
    });

// Starts at the cap of 10 and ends at 20: the refill stops at the cap, but a video reward is added
// in full. The panel is opened without any result panel beneath it.
TEST_F(ResultPanels, EnergyVideoPaysPastTheRefillCap) {
    Playing(1, 1, 10);
    BrawnPanel* energy = world().Part<UIManager>().ShowPanel<BrawnPanel>();
    StepFrames(1);
    Click(energy->freeBtn);
    AnswerHost("callMsg", "ok");
    EXPECT_EQ(world().Part<BrawnManager>().Brawns(), 20);
}

// The closing advert is asked for at the click, while the panel itself goes a little later, so the
// list is checked before the wait and the reference after it.
TEST_F(ResultPanels, EnergyPanelNoButtonClosesItWithTheHomeAdvert) {
    BrawnPanel* energy = world().Part<UIManager>().ShowPanel<BrawnPanel>();
    engine::Ref<BrawnPanel> ref(energy);
    StepFrames(1);
    EXPECT_EQ(Adverts(), std::vector<std::string>{"101"});
    Click(energy->noBtn);
    EXPECT_EQ(Adverts(), (std::vector<std::string>{"101", "106"}));
    EXPECT_EQ(testing_support::RecentSounds(world()).back(), "Sounds/Button");
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
}

}  // namespace
