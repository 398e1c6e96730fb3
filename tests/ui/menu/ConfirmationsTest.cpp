// The exit and logout confirmations.
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "rewards/ExitPanel.h"
#include "rewards/LogoutPanel.h"
#include "ui/hud/SettingPanel.h"

namespace menus_test {
namespace {

class Confirmations : public MenuTest {
protected:
    // As the settings panel asks: the panel made hidden, then its own show.
    game::ExitPanel& AskToExit() {
        game::ExitPanel* exit = world().Part<game::UIManager>().GetPanel<game::ExitPanel>();
        exit->ShowPanel();
        StepSeconds(0.5f);
        return *exit;
    }
};

TEST_F(Confirmations, AChannelWithoutTheExitConfirmationQuitsAtOnce) {
    // Set before the menu opens, so the exit panel's request is answered with it.
    menuHost->channel["showExit"] = false;
    OpenMainMenu();
    AskToExit();
    EXPECT_TRUE(menuHost->Called("ADShowQuit", ""));
    EXPECT_FALSE(Shown<game::ExitPanel>());
}

// Shows the panel, checks that showing it has not asked to quit, then answers. Yes must send the
// quit request and No must not, and the panel is gone after either.
TEST_F(Confirmations, ConfirmingTheExitAsksTheHostToQuitAndRefusingOnlyClosesThePanel) {
    struct Case {
        bool confirm;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        // Each answer gets a new world, because the quit request of the first case would spoil the
        // second, which expects none.
        FreshWorld();
        OpenMainMenu();
        game::ExitPanel& exit = AskToExit();
        ASSERT_TRUE(Shown<game::ExitPanel>());
        EXPECT_TRUE(menuHost->Called("ADShowNative", "101"));
        EXPECT_FALSE(menuHost->Called("ADShowQuit", ""));
        // The conditional picks the button and the press then goes to the object that carries it.
        Tap((c.confirm ? exit.yesBtn : exit.noBtn)->sceneObject());
        EXPECT_EQ(menuHost->Called("ADShowQuit", ""), c.confirm);
        StepSeconds(0.6f);
        EXPECT_FALSE(Open<game::ExitPanel>());
    }
}

TEST_F(Confirmations, TheChannelNeverAnsweringLeavesTheExitPanelHidden) {
    OpenMainMenu();
    // Switched off only after the menu has opened, so that the exit panel's request is the one
    // left waiting.
    menuHost->answerChannel = false;
    AskToExit();
    EXPECT_FALSE(Shown<game::ExitPanel>());
    // Open asks whether the panel is registered and Shown whether it can be seen; here the two
    // differ.
    EXPECT_TRUE(Open<game::ExitPanel>()) << "still registered";
    EXPECT_FALSE(menuHost->Called("ADShowQuit", ""));
}

// Yes sends the logout request and leaves the panel up, still there after 0.6 s. No is what closes
// it.
TEST_F(Confirmations, LoggingOutAsksTheHostAndKeepsThePanelUntilNo) {
    OpenMainMenu();
    world().Part<game::UIManager>().ShowPanel<game::LogoutPanel>();
    StepSeconds(0.5f);
    game::LogoutPanel& logout = *Open<game::LogoutPanel>();
    Tap(logout.yesBtn->sceneObject());
    EXPECT_TRUE(menuHost->Called("onLogout", ""));
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown<game::LogoutPanel>());
    // Counted just before the tap and compared as a difference, since the same advert may have
    // been asked for earlier.
    const int homeAdverts = menuHost->Count("ADShowNative", "106");
    Tap(logout.noBtn->sceneObject());
    EXPECT_EQ(menuHost->Count("ADShowNative", "106"), homeAdverts + 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(Open<game::LogoutPanel>());
}

// The settings panel sits below these confirmations' folder and opens them by name.
TEST_F(Confirmations, TheSettingsPanelsQuitAndLogoutButtonsOpenTheirConfirmations) {
    menuHost->channel["showLogout"] = true;  // the logout button shows only on such a channel
    OpenMainMenu();
    // Ties a button of the settings panel to the check and the closing of the panel it opens. The
    // button is a pointer to member, so it can be named here before any settings panel exists.
    struct Case {
        engine::Ref<engine::Button> game::SettingPanel::*button;
        std::function<bool()> shown;
        std::function<void()> close;
    };
    const Case cases[] = {
        {&game::SettingPanel::logoutBtn, [this] { return Shown<game::LogoutPanel>(); },
         [this] { world().Part<game::UIManager>().HidePanel<game::LogoutPanel>(); }},
        {&game::SettingPanel::exitBtn, [this] { return Shown<game::ExitPanel>(); },
         [this] { world().Part<game::UIManager>().HidePanel<game::ExitPanel>(); }},
    };
    for (const Case& c : cases) {
        // Shown again for each case, so that the button is taken from the panel now in use.
        game::SettingPanel* settings = world().Part<game::UIManager>().ShowPanel<game::SettingPanel>();
        ASSERT_TRUE(settings);
        StepSeconds(0.5f);
        ASSERT_TRUE(Tap(((*settings).*c.button)->sceneObject()));
        StepSeconds(0.5f);
        EXPECT_TRUE(c.shown());
        // The confirmation is closed and given 0.6 s to go, so the next case does not start with
        // it still over the settings.
        c.close();
        StepSeconds(0.6f);
    }
}

}  // namespace
}  // namespace menus_test
