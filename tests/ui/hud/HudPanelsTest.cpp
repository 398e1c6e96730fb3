// The HUD, pause, settings and message panels over the shipped gameplay scene.
#include <gtest/gtest.h>

#include "platform/ui/TextLabel.h"

#include "HudFixture.h"
#include "audio/LanguageManager.h"
#include "gameplay/GameMangere.h"
#include "gameplay/Timer.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/TextLabel.h"
#include "progress/BrawnManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/MsgPanel.h"
#include "ui/hud/PausePanel.h"
#include "ui/hud/SettingPanel.h"

using game::UIManager;

namespace hud_test {
namespace {

// Looks the panel up with find, since operator[] would add an empty entry for a name that is not
// there, and other tests check the dictionary with contains. A registered panel whose object is
// switched off counts as closed. Only the panel's own active flag is read, not its parents'.
bool Open(engine::World& world, const char* panel) {
    auto& panels = world.Part<UIManager>().panelDic;
    auto it = panels.find(panel);
    return it != panels.end() && it->second && it->second->sceneObject().ActiveSelf();
}

using HudPanels = HudFixture;

TEST_F(HudPanels, TheHudOpensOneSecondIntoTheLevel) {
    Play(5);
    StepSeconds(0.9f);
    EXPECT_FALSE(Open(world(), "GamePanel"));
    EXPECT_EQ(Shown("GasButton"), nullptr) << "no drive buttons before the HUD";
    // 0.9 s and 0.2 s make 1.1 s, so the two checks close in on the one second mark from both
    // sides.
    StepSeconds(0.2f);
    EXPECT_TRUE(Open(world(), "GamePanel"));
    EXPECT_NE(Shown("GasButton"), nullptr);
}

// A language and the words that must stand before the time in the clock line, with the space after
// the colon included.
struct ClockCase {
    game::Language language;
    const char* prefix;
};

class HudClock : public HudFixture, public ::testing::WithParamInterface<ClockCase> {};

// The minutes Init writes never reach the screen: the refresh of the same frame replaces them.
TEST_P(HudClock, TheClockLineIsReplacedInTheFrameTheHudStarts) {
    Play(4);
    // Set before the loop lets any frame run, so the panel opens with this language already
    // chosen.
    world().Part<game::LanguageChoice>().mLanguage = GetParam().language;
    while (!world().Part<UIManager>().panelDic.contains("GamePanel")) StepFrames(1);
    StepFrames(1);  // the panel's first frame: Init, then the refresh
    auto* panel = world().Part<UIManager>().GetPanel<game::GamePanel>();
    // Both pointers are used below, so the test stops here if either is missing.
    ASSERT_TRUE(panel && panel->timetext);
    EXPECT_EQ(panel->timetext->text, std::string(GetParam().prefix) + game::Timer::instance.In(world())->TimeNum);
    const std::string& clock = game::Timer::instance.In(world())->TimeNum;
    // Passes for 05 : 20 up to 05 : 29, so the check does not hang on how many seconds had gone by
    // when the HUD opened.
    EXPECT_TRUE(clock.starts_with("05 : 2")) << clock;
    // The label is compared again after two more seconds, which shows that it follows the timer
    // and was not just written once.
    StepSeconds(2.0f);
    EXPECT_EQ(panel->timetext->text, std::string(GetParam().prefix) + game::Timer::instance.In(world())->TimeNum);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudClock,
                         ::testing::Values(ClockCase{game::Language::English, "Time: "},
                                           ClockCase{game::Language::Chinese, "时间: "}));

// Pauses level 5, checks that the countdown stands, resumes, then compares the advert requests of
// the whole round with their expected order.
TEST_F(HudPanels, PauseFreezesTimeUntilResumeWithTheAdvertsInOrder) {
    Play(5);
    UntilHud();
    // Drops what opening the level asked of the host, so the list gathered below starts with the
    // pause.
    host->ClearCalls();
    Tap("PauseBtn");
    EXPECT_TRUE(Open(world(), "PausePanel"));
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    // A copy, not a reference: a reference would follow the timer and the comparison after three
    // seconds could not fail.
    std::string clock = game::Timer::instance.In(world())->TimeNum;
    StepSeconds(3.0f);
    EXPECT_EQ(game::Timer::instance.In(world())->TimeNum, clock) << "the countdown stands while paused";
    Tap("Resume");
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    std::vector<std::string> adverts;
    // Two host methods go into one list so that their order against each other can be checked. A
    // native advert is noted by its argument and the interstitial by its method name, which gives
    // 101 on pausing, then TestADInterstitial and 108.
    for (auto& call : host->Calls()) {
        if (call.method == "ADShowNative") adverts.push_back(call.argument);
        if (call.method == "TestADInterstitial") adverts.push_back(call.method);
    }
    EXPECT_EQ(adverts, (std::vector<std::string>{"101", "TestADInterstitial", "108"}));
    StepSeconds(1.0f);
    EXPECT_FALSE(world().Part<UIManager>().panelDic.contains("PausePanel")) << "gone after its fade";
    EXPECT_FALSE(game::GameMangere::instance.In(world())->GamePause)
        << "the pause panel leaves the manager's flag alone";
}

// The caption beside the level number shows the player's coins, and keeps up with them.
TEST_F(HudPanels, TheCoinsCaptionShowsTheBalance) {
    // Added before the level loads, so the caption has to pick up a balance that was already
    // there. The later 300 makes 700 + 300 = 1000 and tests the refresh.
    world().Part<game::BrawnManager>().AddCoins(700);
    Play(3);
    StepFrames(2);
    engine::SceneObject* coins = world().Find("GameCoins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::TextLabel>()->text, "700");
    world().Part<game::BrawnManager>().AddCoins(300);  // a reward over the level
    StepFrames(1);
    EXPECT_EQ(coins->GetComponent<engine::TextLabel>()->text, "1000");
}

// The settings opened over a level stop its clock as the pause panel does, until they close.
TEST_F(HudPanels, SettingsOverALevelStopTheCountdownUntilClosed) {
    Play(5);
    UntilHud();
    Tap("SettingBtn");
    ASSERT_TRUE(Open(world(), "SettingPanel"));
    // Copied for the same reason as in the pause test: the saved text must not move with the
    // timer.
    std::string clock = game::Timer::instance.In(world())->TimeNum;
    StepSeconds(3.0f);
    EXPECT_EQ(game::Timer::instance.In(world())->TimeNum, clock);
    Tap("Close");
    // Two seconds leave time for the panel to close and for the clock's text to change.
    StepSeconds(2.0f);
    EXPECT_NE(game::Timer::instance.In(world())->TimeNum, clock) << "the countdown runs again";
}

// A refused restart leaves the pause panel open with the energy panel beside it, yet the game
// speed is back at 1.
TEST_F(HudPanels, RestartFromPauseWithoutEnergyOpensTheEnergyPanelAndRunsTimeAgain) {
    Play(5);
    // Zero has to be in place before Restart is tapped, as it is what turns the restart into the
    // energy panel.
    world().Part<game::BrawnManager>().SetBrawns(0);
    UntilHud();
    Tap("PauseBtn");
    Tap("Restart");
    EXPECT_TRUE(Open(world(), "BrawnPanel"));
    EXPECT_TRUE(Open(world(), "PausePanel"));
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
}

// A factor of 0 shows the Open button of a line and a factor of 1 its Close button. Each tap sets
// both factors: MusicOpen gives 1 and 1, SoundClose 0 and 0, SoundOpen 1 and 1 again. The test
// ends by reopening the panel to see that it shows the values it was left with.
TEST_F(HudPanels, SettingsWithBothFactorsOffShowTheOnButtonsAndEitherPairSwitchesAllAndShowsIt) {
    Play(5);
    UntilHud();
    auto& progress = world().Part<game::BrawnManager>();
    // Both factors are set before the panel opens, so opening it must choose the buttons from
    // them.
    progress.SetMusicValue(0.0f);
    progress.SetSoundValue(0.0f);
    host->ClearCalls();
    Tap("SettingBtn");
    ASSERT_TRUE(Open(world(), "SettingPanel"));
    // Opening the settings goes through TestADShowNative, while closing them below goes through
    // ADShowNative; the two are recorded as separate methods.
    EXPECT_EQ(Requests("TestADShowNative"), std::vector<std::string>{"101"});
    EXPECT_NE(Shown("MusicOpen"), nullptr);
    EXPECT_NE(Shown("SoundOpen"), nullptr);
    EXPECT_EQ(Shown("MusicClose"), nullptr);
    EXPECT_EQ(Shown("SoundClose"), nullptr);
    StepSeconds(0.5f);  // the pop-in settles
    Tap("MusicOpen");
    EXPECT_EQ(progress.MusicValue(), 1.0f);
    EXPECT_EQ(progress.SoundValue(), 1.0f);
    EXPECT_NE(Shown("MusicClose"), nullptr);
    EXPECT_EQ(Shown("MusicOpen"), nullptr);
    EXPECT_NE(Shown("SoundClose"), nullptr) << "the sound line says what is so";
    EXPECT_EQ(Shown("SoundOpen"), nullptr);
    Tap("SoundClose");
    EXPECT_EQ(progress.MusicValue(), 0.0f);
    EXPECT_EQ(progress.SoundValue(), 0.0f);
    EXPECT_NE(Shown("SoundOpen"), nullptr) << "tapped, the sound line changes";
    EXPECT_NE(Shown("MusicOpen"), nullptr);
    Tap("SoundOpen");
    EXPECT_EQ(progress.SoundValue(), 1.0f);
    Tap("Close");
    // Only the last request is compared, so earlier ones under the same method do not matter.
    EXPECT_EQ(Requests("ADShowNative").back(), "106");
    StepSeconds(1.0f);
    Tap("SettingBtn");
    EXPECT_NE(Shown("MusicClose"), nullptr);
    EXPECT_NE(Shown("SoundClose"), nullptr);
    EXPECT_EQ(Shown("MusicOpen"), nullptr);
    EXPECT_EQ(Shown("SoundOpen"), nullptr);
}

// The drawing quality goes auto, high, low and round again, each kept in the store as it is
// chosen, its caption in the game's language; a stored value that means nothing reads as auto.
TEST_F(HudPanels, TheQualityButtonGoesRoundAutoHighLowAndKeepsTheChoice) {
    Play(5);
    UntilHud();
    Tap("SettingBtn");
    StepSeconds(0.5f);  // the pop-in settles
    // Finds the button anew on each call, so it reads what is on the screen now. A missing button
    // or label gives a text that matches no expected caption, and the check fails without a null
    // pointer being used.
    auto caption = [&] {
        engine::SceneObject* button = Shown("Quality");
        auto* label = button ? button->GetComponentInChildren<engine::TextLabel>() : nullptr;
        return label ? label->text : std::string("(no caption)");
    };
    auto& progress = world().Part<game::BrawnManager>();
    EXPECT_EQ(caption(), "Auto");
    // The taps in order, starting from Auto, which is 0: the first stores 1, the second 2 and the
    // third comes back to 0.
    const struct {
        int stored;
        const char* shown;
    } round[] = {{1, "High"}, {2, "Low"}, {0, "Auto"}};
    for (const auto& step : round) {
        Tap("Quality");
        // The store and the manager are both read after each tap, so a choice held in memory alone
        // would fail.
        EXPECT_EQ(world().Part<engine::Store>().Current().GetInt("DrawQuality"), step.stored);
        EXPECT_EQ(progress.DrawQuality(), step.stored);
        EXPECT_EQ(caption(), step.shown);
    }
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    // The round above ended on Auto, so this tap moves to 1 and the caption must be the Chinese
    // word for High.
    Tap("Quality");
    EXPECT_EQ(caption(), "高");
    world().Part<game::LanguageChoice>().mLanguage = game::Language::English;

    // 7 lies outside the values 0 to 2 that the button hands out. It is written straight to the
    // store, past the manager, which is why a second manager is made to read it.
    world().Part<engine::Store>().Current().SetInt("DrawQuality", 7);
    game::BrawnManager afresh(world());  // as the next run reads it
    EXPECT_EQ(afresh.DrawQuality(), game::BrawnManager::kQualityAuto);
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt("DrawQuality"), 7) << "what was stored is left as it was";
}

// The record is the JSON text the host answers with; the flags say what the settings panel must
// show once it has it. With soundButtons set, two of the four buttons show, one of each pair.
struct ChannelCase {
    const char* record;
    bool soundButtons;
    bool logout;
    bool mail;
};

class SettingsChannel : public HudFixture, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(SettingsChannel, TheChannelAnswerDecidesSoundButtonsLogoutAndMail) {
    Play(5);
    UntilHud();
    Tap("SettingBtn");
    // One answer per request, oldest first: every panel so far asked for the record.
    for (size_t i = 0; i < host->CallsOf("onChannelInfo").size(); ++i) AnswerHost("callChannel", GetParam().record);
    // Each comparison adds 1 for a button on the screen. Which of a pair shows depends on the
    // factors, so the sum is checked and not the names.
    int soundButtons = 0;
    for (const char* name : {"MusicOpen", "MusicClose", "SoundOpen", "SoundClose"}) soundButtons += Shown(name) != nullptr;
    EXPECT_EQ(soundButtons, GetParam().soundButtons ? 2 : 0);
    EXPECT_EQ(Shown("Logout") != nullptr, GetParam().logout);
    EXPECT_EQ(Shown("Email") != nullptr, GetParam().mail);
    // The label is read only where the record carries an address. The panel puts "Email:" before
    // it.
    if (GetParam().mail) {
        EXPECT_EQ(world().Part<UIManager>().GetPanel<game::SettingPanel>()->email->text, "Email:help@site.example");
    }
}

// The three names that begin with oppo hide the sound buttons and vivo keeps them. Logout shows in
// the one record with showLogout, and mail in the one with showMail; a record that leaves a key
// out counts as not having it.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingsChannel,
    ::testing::Values(ChannelCase{R"({"channelName":"oppo_rpk"})", false, false, false},
                      ChannelCase{R"({"channelName":"oppo"})", false, false, false},
                      ChannelCase{R"({"channelName":"oppo_o_rpk","showLogout":true})", false, true, false},
                      ChannelCase{R"({"channelName":"vivo","showMail":true,"mail":"help@site.example"})", true, false,
                                  true}));

// Follows the message from the empty tank to its close: the game is paused, Ok swaps the vehicle
// camera for the worker's stick, and the panel goes a little later.
TEST_F(HudPanels, OutOfFuelOkStartsWorkerModeOnceAndCloses) {
    Play(2);
    UntilHud();
    game::GameMangere& manager = *game::GameMangere::instance.In(world());
    host->ClearCalls();
    manager.ShowFill_Fule();
    StepFrames(1);
    ASSERT_TRUE(Open(world(), "MsgPanel"));
    EXPECT_TRUE(manager.GamePause);
    EXPECT_EQ(world().Part<UIManager>().GetPanel<game::MsgPanel>()->message->text, "There's no diesel left");
    EXPECT_EQ(Requests("ADShowNative"), std::vector<std::string>{"108"});
    StepSeconds(0.5f);
    Tap("Ok");
    EXPECT_NE(Shown("WorkerJoyStick"), nullptr) << "worker mode is on";
    EXPECT_EQ(Shown("RccCam"), nullptr);
    // Read within the two frames Tap runs after the press, while the closing panel is still
    // registered; a second later its entry is gone.
    auto* msg = world().Part<UIManager>().panelDic["MsgPanel"].Get();
    ASSERT_NE(msg, nullptr);
    // The cast relies on the entry named MsgPanel holding a MsgPanel. The flag must be down again
    // so that the same Ok cannot start worker mode a second time.
    EXPECT_FALSE(static_cast<game::MsgPanel*>(msg)->peopleWalkBool) << "consumed once";
    StepSeconds(1.0f);
    EXPECT_FALSE(world().Part<UIManager>().panelDic.contains("MsgPanel"));
}

TEST_F(HudPanels, TheOutOfFuelMessageSpeaksChinese) {
    Play(2);
    // Chosen before the message is asked for. No frame runs between the call and the check, so the
    // text has to be in place when ShowFill_Fule returns.
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    UntilHud();
    game::GameMangere::instance.In(world())->ShowFill_Fule();
    EXPECT_EQ(world().Part<UIManager>().GetPanel<game::MsgPanel>()->message->text, "没有柴油了");
}

// The parameter is the level number.
class HudButtons : public HudFixture, public ::testing::WithParamInterface<int> {};

// Levels 2 and 7 drive the excavator with its own controls; the others with the HUD's buttons.
TEST_P(HudButtons, TheModeSwitchAndTheDriveButtonsFollowTheLevelsControlSets) {
    int level = GetParam();
    // For level 2 the mode switch must show and GasButton must not; for level 5 it is the other
    // way round.
    bool excavator = level == 2 || level == 7;
    Play(level);
    UntilHud();
    EXPECT_EQ(Shown("ModeSwitchBtn") != nullptr, excavator);
    EXPECT_EQ(Shown("GasButton") != nullptr, !excavator);
    // The other levels have no mode switch to tap, so their test ends here.
    if (!excavator) return;
    game::GameMangere& manager = *game::GameMangere::instance.In(world());
    Tap("ModeSwitchBtn");
    // The first tap leaves drive mode and swaps the drive set for the tools; the second brings
    // drive mode back.
    EXPECT_FALSE(manager.InDriveMode);
    EXPECT_NE(Shown("ExxcavatorTools"), nullptr);
    EXPECT_EQ(Shown("ExcavatorInDriveMode"), nullptr);
    Tap("ModeSwitchBtn");
    EXPECT_TRUE(manager.InDriveMode);
}

// Range leaves out its end value, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, HudButtons, ::testing::Range(1, 11));

}  // namespace
}  // namespace hud_test
