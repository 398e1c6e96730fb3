// Whole games from the first scene, played by the scripts beside this file as
// `--replay tests/flows/NAME.json` plays them on a fresh data folder, or from the keyboard
// alone, each key fed to the input layer as the window delivers it.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "gameplay/Timer.h"
#include "host/DesktopHost.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/ButtonKeys.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/UIManager.h"

namespace {

class Flows : public testing_support::TestGame {
protected:
    // The first scene with the desktop host's answers, as a run starts.
    void Start() {
        world().Part<engine::HostLink>().Install(std::make_shared<game::DesktopHost>(world(), content::kBridgeReceiverName));
        content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
        content::CreatePersistentObjects(world());
        world().Part<engine::Scenes>().LoadNow(content::FirstScene());
    }
    // From the first scene, for `seconds` of frame time.
    void Play(const std::string& script, double seconds) {
        Start();
        auto events = app::LoadScript(world().assets().Path("../tests/flows/" + script));
        ASSERT_TRUE(events.has_value()) << script;
        app::ScriptPlayer player(world(), std::move(*events));
        player.Install();
        results.Install(world());
        while (world().time().RealTime() < seconds) StepFrames(1, player.NextFrameSecondsOr(kFrame));
    }

    // A key pressed and let go, as a player taps it.
    void Key(const std::string& name) {
        world().Part<engine::Input>().KeyDown(name);
        StepFrames(1);
        world().Part<engine::Input>().KeyUp(name);
        StepFrames(1);
    }
    std::string FocusedName() {
        engine::SceneObject* focused = world().Part<engine::ButtonKeys>().Focused();
        return focused ? focused->name : "";
    }
    // Tab until the named button has the focus, as a player does who reads the screen.
    bool TabTo(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            Key("tab");
            if (FocusedName() == name) return true;
        }
        ADD_FAILURE() << "Tab never reached " << name << " (the focus stands on \"" << FocusedName() << "\")";
        return false;
    }
    void Press(const std::string& name) {
        if (!TabTo(name)) return;
        Key("return");
        StepFrames(2);  // a press is a tap: its finger lifts a frame later
    }
    bool Open(const char* panel) { return world().Part<game::UIManager>().panelDic.contains(panel); }

    // A first run from the keys: the privacy prompt accepted, on to the main menu.
    void ToTheMenu() {
        Start();
        results.Install(world());
        StepSeconds(0.5f);
        Press("Agree");
        StepSeconds(8.0f);  // the health advice, then the start screen's bar
        ASSERT_EQ(world().Part<engine::Scenes>().Active().name, "Mainmenu");
    }
    // From the menu into level 1 through level select.
    void IntoLevelOne() {
        Press("PlayOneBtn");
        StepSeconds(1.0f);
        ASSERT_TRUE(Open("LevelPanel"));
        Press("Level1");
        StepSeconds(5.0f);
        ASSERT_EQ(world().Part<engine::Scenes>().Active().name, "gameplay");
        ASSERT_TRUE(Open("GamePanel"));
    }

    app::Results results;
};

TEST_F(Flows, AFirstGameWinsLevelOneAndComesHomeToTheNextLevelUnlockedForOneEnergyPoint) {
    Play("first-game.json", 120.0);
    EXPECT_TRUE(results.winAt.has_value());
    EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "Mainmenu");
    EXPECT_EQ(world().Part<game::BrawnManager>().Levels(), 2);
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 9);
    EXPECT_FALSE(log->Contains("input script: cannot")) << "every tap reached its control";
}

TEST_F(Flows, AFirstGameIsPlayedFromTheKeyboardAloneFromThePrivacyPromptToLevelTwo) {
    ToTheMenu();
    IntoLevelOne();
    EXPECT_EQ(game::PlayLevel(world()), 1);

    // Through the wall on the arrow key.
    world().Part<engine::Input>().KeyDown("up");
    for (int i = 0; i < 60 * 20 && !results.winAt; ++i) StepFrames(1);
    world().Part<engine::Input>().KeyUp("up");
    ASSERT_TRUE(results.winAt.has_value()) << "the bulldozer drove through the wall";
    StepSeconds(1.0f);  // the panel's buttons pop in

    Press("Next");
    StepSeconds(6.0f);
    EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "gameplay");
    EXPECT_EQ(game::PlayLevel(world()), 2);
    EXPECT_EQ(world().Part<game::BrawnManager>().Levels(), 2);
    EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 8) << "level 1 and Next each cost a point";
}

TEST_F(Flows, BackClosesWhatIsOnTopPausesAndResumesALevelAndOnTheMenuAsksWhetherToQuit) {
    ToTheMenu();
    Press("PlayOneBtn");
    StepSeconds(1.0f);
    ASSERT_TRUE(Open("LevelPanel"));
    Key("escape");
    StepSeconds(1.0f);
    EXPECT_FALSE(Open("LevelPanel")) << "Esc closes level select";

    Key("pad b");
    StepSeconds(0.5f);
    EXPECT_TRUE(Open("ExitPanel")) << "Back on the bare menu asks whether to quit";

    Key("escape");
    StepSeconds(1.0f);
    EXPECT_FALSE(Open("ExitPanel")) << "and Back again stays";
    EXPECT_FALSE(world().application().QuitRequested());
    IntoLevelOne();

    Key("ac back");  // a phone's back key
    StepSeconds(0.5f);
    EXPECT_TRUE(Open("PausePanel")) << "Back pauses the level";
    EXPECT_EQ(world().time().GameSpeed(), 0.0f);
    // The host's interstitial advert stands over the pause panel: Back closes it first, then
    // the pause panel itself.
    Key("escape");
    StepSeconds(0.5f);
    EXPECT_TRUE(Open("PausePanel"));
    Key("escape");
    StepSeconds(1.0f);
    EXPECT_FALSE(Open("PausePanel")) << "and Back again resumes";
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);

    Key("pad start");
    StepSeconds(0.5f);
    EXPECT_TRUE(Open("PausePanel")) << "the pad's Start pauses";
}

TEST_F(Flows, LeavingTheWindowInALevelOpensThePausePanelAndTheCountdownStandsStill) {
    ToTheMenu();
    IntoLevelOne();
    game::Timer* timer = game::Timer::instance.In(world());
    ASSERT_NE(timer, nullptr);

    world().application().SetShown(false);  // minimised
    StepFrames(1);
    EXPECT_TRUE(Open("PausePanel"));
    const std::string clock = timer->TimeNum;
    StepSeconds(10.0f);
    EXPECT_EQ(timer->TimeNum, clock) << "the countdown stands while the player is away";
    world().application().SetShown(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(Open("PausePanel")) << "back at the window the game waits for Resume";

    // Losing the focus again while paused opens no second panel and changes nothing.
    world().application().SetFocused(false);
    StepFrames(1);
    EXPECT_TRUE(Open("PausePanel"));
    world().application().SetFocused(true);
}

}  // namespace
