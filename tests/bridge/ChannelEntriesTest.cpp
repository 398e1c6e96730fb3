// The channel switches where the shipped menus carry them: the record the host answers shows
// and hides the main menu's and the settings' entries, and the icon advert is asked for only
// when the channel shows one.
#include <nlohmann/json.hpp>

#include "ShippedGame.h"
#include "bridge/AdvertRoom.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/hud/GamePanel.h"

namespace {

using nlohmann::json;

// One channel record and the entries expected to show under it; what also becomes the test's name
// suffix.
struct EntryCase {
    const char* what;
    json channel;
    bool wheel, sideCard, iconAdvert, policy, moreGames, logout, mail;
};

// Joins the shipped game with the case table, so each record gets a fresh game.
class ChannelEntries : public bridge_test::ShippedGame, public ::testing::WithParamInterface<EntryCase> {};

// Follows one record from the main menu into the settings. An entry's flag is compared with
// whether it shows, so the test catches both an entry that is missing and one that should have
// been hidden.
TEST_P(ChannelEntries, TheRecordSwitchesTheMenuAndSettingsEntries) {
    const EntryCase& c = GetParam();
    // The record is set before the scene is entered, so the menu opens under it.
    Channel(c.channel);
    Enter("Mainmenu");
    StepSeconds(1.2f);
    EXPECT_EQ(Shown("TurnBtn") != nullptr, c.wheel);
    EXPECT_EQ(Shown("SideBarBtn") != nullptr, c.sideCard);
    // Expected for all the records alike: this entry depends on the phone's shortcut, not on the
    // channel record.
    EXPECT_NE(Shown("DesktopBtn"), nullptr) << "no shortcut on the phone yet";
    // The whole argument list is compared, so a second request for the icon advert fails as well
    // as a request the record doesn't allow.
    EXPECT_EQ(watched->ArgumentsOf("showIconNavtive"), c.iconAdvert ? std::vector<std::string>{"0_100"}
                                                                      : std::vector<std::string>{});
    if (c.iconAdvert) {
        // The desktop sample is a mini icon, drawn where it leaves the menu's entries free.
        engine::SceneObject* icon = Shown("Icon_miniAD");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->GetComponent<game::AdvertRoom>()->Placed());
        EXPECT_TRUE(world().Part<engine::Finger>().Spot(*icon).has_value());
    }
    if (c.sideCard) {
        EXPECT_TRUE(Tap("SideBarBtn"));
        EXPECT_EQ(watched->ArgumentsOf("onShowSideCardView").size(), 1u);
    }

    // An assertion rather than an expectation, because the checks below read the settings panel
    // that this tap opens.
    ASSERT_TRUE(Tap("SettingBtn"));
    StepSeconds(0.6f);
    EXPECT_EQ(Shown("PolicyBtn") != nullptr, c.policy);
    EXPECT_EQ(Shown("MoreGamesBtn") != nullptr, c.moreGames);
    EXPECT_EQ(Shown("Logout") != nullptr, c.logout);
    EXPECT_EQ(Shown("Email") != nullptr, c.mail);
    // Without this guard a record with no mail would dereference the null that Shown returns for
    // the hidden line.
    if (c.mail) {
        EXPECT_EQ(Shown("Email")->GetComponent<engine::TextLabel>()->text, "Email:help@site.example");
    }
    // More games first: the desktop's answer is a toast that lets touches through, the policy a viewer over all.
    if (c.moreGames) {
        EXPECT_TRUE(Tap("MoreGamesBtn"));
        EXPECT_EQ(watched->ArgumentsOf("ADShowMoreExciting").size(), 1u);
    }
    if (c.policy) {
        EXPECT_TRUE(Tap("PolicyBtn"));
        EXPECT_EQ(watched->ArgumentsOf("YinSiZhengCe").size(), 1u);
    }
}

// A braced list whose items are all pairs starting with a string becomes a JSON object, so this is
// one record and not a list of pairs.
const json kEverything = {{"channelName", "vivo"}, {"showAdIcon", true},  {"showSideCard", true},
                          {"ysclBtn", true},       {"moreGames", true},   {"showLogout", true},
                          {"showMail", true},      {"mail", "help@site.example"}};
// The settings keys are left out altogether, and their entries are expected to stay hidden, just
// as with an explicit false.
const json kNothingOnOppo = {{"channelName", "oppo_rpk"}, {"showAdIcon", false}, {"showSideCard", false}};

// The "empty" row pins the defaults: with no keys at all the wheel shows and the other switched
// entries don't. GoogleTest needs the names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, ChannelEntries,
                         ::testing::Values(EntryCase{"everything", kEverything, true, true, true, true, true, true, true},
                                           EntryCase{"oppo_rpk", kNothingOnOppo, false, false, false, false, false, false,
                                                     false},
                                           EntryCase{"empty", json::object(), true, false, false, false, false, false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A separate fixture for tests that take no record from the table.
class ChannelEntriesRun : public bridge_test::ShippedGame {};

// Checks the entry twice: it goes right after the install in the open menu, and it stays away when
// the menu is entered anew and has to ask the phone again.
TEST_F(ChannelEntriesRun, TheShortcutEntryGoesOnceTheShortcutIsInstalled) {
    Enter("Mainmenu");
    StepSeconds(1.2f);
    ASSERT_TRUE(Tap("DesktopBtn"));
    StepFrames(1);
    EXPECT_EQ(watched->ArgumentsOf("onInstallShortcut").size(), 1u);
    EXPECT_EQ(Shown("DesktopBtn"), nullptr);
    Enter("Mainmenu");
    StepSeconds(1.2f);
    EXPECT_EQ(Shown("DesktopBtn"), nullptr) << "the phone answers that it has the shortcut now";
}

TEST_F(ChannelEntriesRun, TheHudKeepsOutOfTheSafeArea) {
    Channel({{"safeSize", 60}});
    // The level is given both as the play level and as the manager's tempLevelId before the scene
    // is entered.
    game::SetPlayLevel(world(), 3);
    world().Part<game::BrawnManager>().tempLevelId = 3;
    Enter("gameplay");
    StepSeconds(1.5f);
    auto* hud = world().FindComponent<game::GamePanel>();
    ASSERT_NE(hud, nullptr);
    // The inset is applied to the panel's first child, not to the panel itself. A safeSize of 60
    // moves its left edge to 60 and its right edge to -60, and leaves top and bottom at 0.
    engine::UiRect& content = engine::UiRect::Of(hud->transform().GetChild(0)->sceneObject());
    EXPECT_EQ(content.OffsetMin(), glm::vec2(60, 0));
    EXPECT_EQ(content.OffsetMax(), glm::vec2(-60, 0));
    EXPECT_TRUE(Tap("PauseBtn")) << "still reachable inside the inset";
}

}  // namespace
