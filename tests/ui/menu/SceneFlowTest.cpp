// The scenes around the menus: the start screen, the older menu under the main menu, going
// home from a level, and a whole first game through the shipped scenes.
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "bridge/ClientIdeMessage.h"
#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"
#include "gameplay/StartPanel.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/PausePanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/menu/MainMenuMangere.h"
#include "ui/menu/MainPanel.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"
#include "gameplay/LoadPanel.h"

namespace menus_test {
namespace {

// Shares its name with the struct in the saving tests without a clash, since both sit in unnamed
// namespaces of separate sources.
class Flow : public MenuTest {
protected:
    // The reference belongs to the current world. After FreshWorld it has to be fetched again.
    game::MainMenuMangere& OlderMenu() { return *Find("MainMenu")->GetComponent<game::MainMenuMangere>(); }
    bool Interactable(const std::string& button) { return Find(button)->GetComponent<engine::Button>()->interactable; }
};

TEST_F(Flow, TheStartScreenComesAfterThePrivacyScreenAndItsBarLeadsToTheMainMenu) {
    EXPECT_EQ(content::FirstScene(), "JPrivacyPolicy");
    world().Part<engine::Scenes>().Load(1);  // where the privacy screen goes on to
    StepFrames(2);
    EXPECT_EQ(Scene(), "Start");
    StepFrames(2);  // its first start asks for the picture, which comes a frame later
    game::StartPanel* start = Open<game::StartPanel>();
    ASSERT_TRUE(start && Shown<game::StartPanel>());
    // The order is checked by position among the recorded host calls: advert 106, then 102, then
    // the request for the picture.
    EXPECT_LT(menuHost->IndexOf("ADShowNative", "106"), menuHost->IndexOf("ADShowNative", "102"));
    EXPECT_LT(menuHost->IndexOf("ADShowNative", "102"), menuHost->IndexOf("CustomizeImg", "1"));
    EXPECT_EQ(start->bgImg->color, glm::vec4(1, 1, 1, 1)) << "the host's start picture shows untinted";
    // Together with the next step this brackets the wait: still on the start screen after 2.9 s,
    // in the main menu by 3.4 s.
    StepSeconds(2.9f);
    EXPECT_EQ(Scene(), "Start");
    StepSeconds(0.5f);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_TRUE(Shown<game::MainPanel>());
    EXPECT_TRUE(menuHost->Called("ADShowNative", "144"));
    // The start panel outlives the scene change for a moment, so its removal is checked only after
    // this wait.
    StepSeconds(0.6f);
    EXPECT_FALSE(Open<game::StartPanel>());
}

TEST_F(Flow, WithoutAStartPictureTheStartScreenStaysBlackAndStillLoads) {
    // Emptied before the scene is entered, so the start panel finds no picture when it asks.
    game::ClientIdeMessage::Instance.In(world())->customizeImgArr.clear();
    Enter("Start");
    StepFrames(2);
    EXPECT_TRUE(log->Contains("未获得开始页面图片"));
    EXPECT_EQ(Open<game::StartPanel>()->bgImg->color, glm::vec4(0, 0, 0, 1));
    StepSeconds(3.5f);
    EXPECT_EQ(Scene(), "Mainmenu");
}

TEST_F(Flow, TheOlderMenuEnablesItsLevelButtonsUpToTheStoredCountInclusive) {
    // Stored before the menu opens, so the menu finds it on opening. A count of 3 enables buttons
    // 0 to 3, which is four buttons.
    world().Part<engine::Store>().Current().SetInt(std::string(game::ProgressKeys::UnLockLevel), 3);
    OpenMainMenu();
    auto* levels = OlderMenu().LevelsButton.Get();
    for (int i = 0; i < 10; ++i) {
        auto* button = levels->transform().GetChild(i)->sceneObject().GetComponent<engine::Button>();
        EXPECT_EQ(button->interactable, i <= 3) << "button " << i;
    }
}

TEST_F(Flow, TheOlderMenuShowsItsSplashForASecondAndAHalfOrOpensOnItsLevelList) {
    OpenMainMenu();  // 1.2 s in
    game::MainMenuMangere& menu = OlderMenu();
    EXPECT_TRUE(menu.Splsh->ActiveSelf());
    // 1.2 s + 0.35 s = 1.55 s, just past the second and a half.
    StepSeconds(0.35f);
    EXPECT_FALSE(menu.Splsh->ActiveSelf());
    EXPECT_FALSE(menu.Level_Menu->ActiveSelf());

    // The first menu goes with its world, so the reference above must not be used from here on.
    FreshWorld();
    world().Part<engine::Store>().Current().SetString(std::string(game::ProgressKeys::NextLevelcompelet), "true");
    OpenMainMenu();
    game::MainMenuMangere& again = OlderMenu();
    EXPECT_TRUE(again.Level_Menu->ActiveSelf());
    EXPECT_FALSE(again.Main_Menu->ActiveSelf());
    EXPECT_FALSE(again.Splsh->ActiveSelf());
    // Opening the menu uses the flag up, so the next opening starts with the splash again.
    EXPECT_EQ(world().Part<engine::Store>().Current().GetString(std::string(game::ProgressKeys::NextLevelcompelet)), "false");
}

TEST_F(Flow, TheOlderMenusObjectivePageStartsTheLevelForNoEnergy) {
    OpenMainMenu();
    game::MainMenuMangere& menu = OlderMenu();
    menu.LevelNumber_Function(3);
    EXPECT_EQ(game::PlayLevel(world()), 3);
    EXPECT_EQ(menu.ObjectiveShow->text, "Drive into the green zone");
    menu.ObjectiveMenu_Function();
    EXPECT_TRUE(menu.Loading_Menu->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_EQ(Scene(), "gameplay");
    // Still the full 10, whereas the level select takes one point for the same level.
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 10);
}

TEST_F(Flow, GoingHomeHidesEveryPanelOfTheLevelAndTheMenuBeforeTheLoadingPanel) {
    // Chosen before the scene is entered, since the level is read from what is stored.
    game::SetPlayLevel(world(), 1);
    Enter("gameplay");
    StepSeconds(1.1f);  // the HUD comes a second in
    game::UIManager& ui = world().Part<game::UIManager>();
    ui.ShowPanel<game::PausePanel>();
    ui.ShowPanel<game::WinPanel>();
    // GetPanel creates a panel without showing it, so the test covers hidden panels as well as the
    // two shown above.
    ui.GetPanel<game::MainPanel>();   // made hidden by a refresh in the level
    ui.GetPanel<game::LevelPanel>();
    StepSeconds(0.5f);
    // Held through Ref, which turns false once the object is destroyed. A raw pointer would dangle
    // after the scene change.
    engine::Ref<game::WinPanel> win(Open<game::WinPanel>());
    std::vector<engine::Ref<game::BasePanel>> others = {Open<game::PausePanel>(), Open<game::GamePanel>(),
                                                        Open<game::MainPanel>(), Open<game::LevelPanel>()};
    // Without this the checks for their removal would pass for a panel that was never there.
    for (auto& panel : others) ASSERT_TRUE(panel);
    Tap(win->homeBtn->sceneObject());
    StepFrames(2);
    ASSERT_EQ(Scene(), "LoadHomeScene");
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    // The closing panels need this time to go. The loading panel must be up by then, and the main
    // menu follows within the next 3 s.
    StepSeconds(0.6f);
    EXPECT_FALSE(win);
    for (auto& panel : others) EXPECT_FALSE(panel) << "every panel of the level and the menu goes";
    EXPECT_TRUE(Shown<game::LoadPanel>());
    StepSeconds(3.0f);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_TRUE(Shown<game::MainPanel>());
}

}  // namespace
}  // namespace menus_test
