// Whole levels played headless through real physics from the input scripts kept beside this
// file, as `--level N --replay tests/levels/levelN.json` plays them.
#include <gtest/gtest.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "app/InputScript.h"
#include "gameplay/ForkliftGuide.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UserInterface.h"
#include "app/RunReport.h"
#include "audio/LanguageManager.h"
#include "platform/core/Scenes.h"
#include "platform/input/KeyHelp.h"
#include "platform/ui/Button.h"
#include "platform/ui/Finger.h"
#include "platform/ui/TransparencyGroup.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "gameplay/GameMangere.h"
#include "ui/framework/UIManager.h"
#include "ui/result/WinPanel.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"
#include "tests/support/game/BatchLog.h"
#include "content/Scenes.h"
#include "gameplay/Timer.h"
#include "host/OperatePush.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"
#include "tests/levels/PoseHashes.h"

namespace {

struct Outcome {
    app::Results results;
    uint64_t poseHash = 0;
};

class Levels : public testing_support::TestGame {
public:
    Outcome PlayForChild(int level, const std::string& script) { return Play(level, script, 60.0); }

protected:
    engine::Finger& fingers() { return world().Part<engine::Finger>(); }
    engine::KeyHelp& help() { return world().Part<engine::KeyHelp>(); }
    // Plays the level until a result panel has been up for a second (or `after` seconds), or
    // the time runs out; `eachFrame` looks at every frame played.
    Outcome Play(int level, const std::string& script, double limitSeconds, double after = 1.0,
                 const std::function<void()>& eachFrame = {}) {
        player.reset();  // their frame hooks are the old world's
        watching.reset();
        FreshWorld();  // a fresh game for every run
        testing_support::EnterShippedLevel(world(), level);
        if (!script.empty()) {
            auto events = app::LoadScript(world().assets().Path("../tests/levels/" + script));
            EXPECT_TRUE(events.has_value()) << script;
            player = std::make_unique<app::ScriptPlayer>(world(), events.value_or(app::InputScript{}));
            player->Install();
            player->TakeRecordedScreen();
        }
        watching = std::make_unique<app::Results>();
        watching->Install(world());
        Outcome outcome;
        while (world().time().RealTime() < limitSeconds) {
            StepFrames(1, player ? player->NextFrameSecondsOr(kFrame) : kFrame);  // a recording's own frames
            if (eachFrame) eachFrame();
            auto first = watching->First();
            if (first && world().time().RealTime() >= *first + after) break;
        }
        outcome.results = *watching;
        outcome.poseHash = app::PoseHash(world());
        return outcome;
    }

    // Kept past the play (their frame hooks stay), so a test can go on from where it ended.
    std::unique_ptr<app::ScriptPlayer> player;
    std::unique_ptr<app::Results> watching;
};

// Level 3's win brings the rating prompt with the win panel: it fades in with the panel
// instead of standing at full strength over it while the panel still opens.
TEST_F(Levels, TheRatingPromptFadesInWithTheWinPanel) {
    Outcome o = Play(3, "level3.json", 60.0, 0.0);
    ASSERT_TRUE(o.results.winAt.has_value());
    engine::SceneObject* prompt = world().Find("RateUsPanel");
    ASSERT_TRUE(prompt && prompt->ActiveInHierarchy());
    auto* group = prompt->GetComponent<engine::TransparencyGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.5f) << "at full strength as the win panel only begins to open";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

// Each scripted level is won, and from its win panel, with the game still frozen, a finger
// on Next (where it is drawn) starts the following level; after the last, it shows that the
// site is finished and leads home.
class EveryLevel : public Levels, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, ItsScriptWinsItAndATapOnNextStartsTheFollowingOneOrEndsTheSite) {
    for (int level : {GetParam()}) {
        Outcome o = Play(level, "level" + std::to_string(level) + ".json", 400.0);  // a recording runs as long as its player took
        ASSERT_TRUE(o.results.winAt.has_value()) << "level " << level;
        EXPECT_FALSE(o.results.loseAt.has_value()) << "level " << level;
        EXPECT_EQ(std::to_string(o.poseHash), levels_test::RecordedPoseHash(world().assets(), level))
            << "level " << level << " ends in another pose than tests/levels/pose-hashes.json records; "
            << "if the change means to move it, write the new hash there and say why in the commit";
        EXPECT_EQ(world().time().GameSpeed(), 0.0f) << "the win freezes the level";
        world().Part<game::BrawnManager>().SetBrawns(3);

        engine::SceneObject* next = nullptr;
        for (auto* button : world().FindAllComponents<engine::Button>()) {
            if (button->Name() == "Next") next = &button->sceneObject();
        }
        ASSERT_NE(next, nullptr) << "level " << level;
        std::string whyNot;
        if (engine::SceneObject* rate = world().Find("RateUsPanel"); rate && rate->ActiveInHierarchy()) {
            engine::SceneObject* close = world().Find("RateClose");
            ASSERT_NE(close, nullptr);
            EXPECT_TRUE(fingers().Spot(*close, &whyNot)) << "level " << level << ": the rating prompt is " << whyNot;
        }
        ASSERT_TRUE(fingers().Tap(*next, fingers().NewId(), &whyNot))
            << "level " << level << ": Next cannot be touched: " << whyNot;
        StepFrames(3);
        if (level == game::kLevelCount) {
            // The last level's Next ends the game: the site is finished, and the menu follows.
            StepSeconds(1.0f);
            engine::SceneObject* menu = world().Find("Menu");
            ASSERT_TRUE(menu && menu->ActiveInHierarchy()) << "the site-complete screen shows";
            EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "gameplay");
            ASSERT_TRUE(fingers().Tap(*menu, fingers().NewId(), &whyNot)) << whyNot;
            StepFrames(3);
            AnswerHost("callImgArr", "2");  // no picture for the loading screen
            StepSeconds(4.0f);
            EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "Mainmenu");
            continue;
        }
        ASSERT_EQ(world().Part<engine::Scenes>().Active().name, "LoadScene") << "level " << level;
        AnswerHost("callImgArr", "2");  // no picture for the loading screen
        StepSeconds(4.0f);
        EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "gameplay") << "level " << level;
        EXPECT_EQ(game::PlayLevel(world()), level + 1);
        EXPECT_EQ(world().Part<game::BrawnManager>().Brawns(), 2) << "one energy point for the next level";
        EXPECT_EQ(world().time().GameSpeed(), 1.0f);
        EXPECT_TRUE(world().FindWithTag("Player")) << "level " << level + 1 << " has its machine";
    }
}

// All ten levels, each played through its script.
INSTANTIATE_TEST_SUITE_P(Scripts, EveryLevel, ::testing::Range(1, game::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Level 4 as it was played by hand: whatever the step, the marked box or the truck's bed stands
// on the screen where no control covers it, from the start to the last box (the camera is
// given half a second to turn to a new target).
TEST_F(Levels, OnTheForkliftLevelNoControlEverCoversTheTarget) {
    int looked = 0;
    std::vector<std::string> covered;
    engine::SceneObject* last = nullptr;
    double since = 0.0;
    auto look = [&] {
        auto* guide = game::ForkliftGuide::instance.In(world());
        engine::Camera* camera = engine::Camera::Active(world());
        if (!guide || !camera || guide->CurrentStep() == game::ForkliftGuide::Step::Done) return;
        engine::SceneObject* target = guide->Target();
        if (target != last) {
            last = target;
            since = world().time().RealTime();
        }
        if (!target || world().time().RealTime() < since + 0.5) return;
        if (looked == 0) {
            // Screen points count from the bottom left, as the camera's do.
            auto fork = fingers().Spot(*world().Find("ForkUpButton"));
            ASSERT_TRUE(fork.has_value());
            EXPECT_LT(fork->y, world().Part<engine::UserInterface>().ScreenSize().y * 0.5f) << "the fork buttons sit low";
        }
        glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
        glm::vec3 at = camera->WorldToViewportPoint(target->transform().Position(), screen.x / screen.y);
        ++looked;
        std::string where = "at " + std::to_string(world().time().RealTime()) + " s, " + target->name;
        if (at.z <= 0.0f || at.x < 0.0f || at.x > 1.0f || at.y < 0.0f || at.y > 1.0f) {
            covered.push_back(where + " is off the screen");
            return;
        }
        for (engine::SceneObject* hit : world().Part<engine::UserInterface>().HitTestAll(glm::vec2(at) * screen)) {
            covered.push_back(where + " is under " + hit->name);
        }
    };
    Outcome o = Play(4, "level4-hand.json", 400.0, 0.0, look);
    ASSERT_TRUE(o.results.winAt.has_value());
    EXPECT_GT(looked, 1000);
    EXPECT_TRUE(covered.empty()) << covered.size() << " frames, the first: " << (covered.empty() ? "" : covered.front());
}

// A won level unlocks the next (and counts it for the older menu), and Next spends a point on
// the stored next level: each in one commit, so a game killed after any commit has all of an
// action or none of it.
TEST_F(Levels, AWinAndItsNextAreEachSavedWholeOrNotAtAll) {
    namespace Keys = game::ProgressKeys;
    auto owned = std::make_unique<testing_support::BatchLog>();
    testing_support::BatchLog& disk = *owned;
    world().Part<engine::Store>().Install(std::move(owned));
    game::BrawnManager& progress = world().Part<game::BrawnManager>();
    progress.SetLevels(3);
    progress.SetBrawns(4);
    progress.tempLevelId = 3;
    testing_support::EnterShippedLevel(world(), 3);
    StepFrames(2);
    const auto at = [](const testing_support::BatchLog::Values& values, std::string_view key) {
        const auto it = values.find(key);
        return it == values.end() ? 0 : engine::IntFromStored(it->second);
    };
    const auto wholeOrNothing = [&](size_t start, auto done, auto untouched) {
        const auto before = disk.After(start);
        const size_t commits = disk.Count() - start;
        EXPECT_GE(commits, 1u);
        for (size_t k = 0; k <= commits; ++k) {
            const auto after = disk.After(start + k);
            const auto value = [&](std::string_view key) { return at(after, key); };
            EXPECT_TRUE(k == commits ? done(before, value) : untouched(before, value)) << "killed after commit " << k;
        }
    };

    size_t start = disk.Count();
    game::GameMangere::instance.In(world())->TaskComplete = true;
    const auto won = [this] {
        auto& panels = world().Part<game::UIManager>().panelDic;
        auto it = panels.find(game::WinPanel::PanelName);
        return it != panels.end() && it->second && it->second->sceneObject().ActiveInHierarchy();
    };
    for (int frame = 0; frame < 600 && !won(); ++frame) StepFrames(1);
    ASSERT_TRUE(won()) << "the win panel";
    wholeOrNothing(
        start,
        [&](const auto& before, auto value) {
            return value(Keys::Levels) == 4 && value(Keys::UnLockLevel) == at(before, Keys::UnLockLevel) + 1;
        },
        [&](const auto& before, auto value) {
            return value(Keys::Levels) == 3 && value(Keys::UnLockLevel) == at(before, Keys::UnLockLevel);
        });

    start = disk.Count();
    StepSeconds(0.5f);
    std::string whyNot;
    game::WinPanel* win = world().Part<game::UIManager>().GetPanel<game::WinPanel>();
    ASSERT_TRUE(fingers().Tap(win->nextBtn->sceneObject(), fingers().NewId(), &whyNot)) << whyNot;
    StepFrames(3);
    EXPECT_EQ(world().Part<engine::Scenes>().Active().name, "LoadScene");
    wholeOrNothing(
        start, [](const auto&, auto value) { return value(Keys::Brawns) == 3 && value(Keys::PlayLevelNumber) == 4; },
        [](const auto&, auto value) { return value(Keys::Brawns) == 4 && value(Keys::PlayLevelNumber) == 3; });
}

// Next on a won level without energy opens the energy panel over the win panel; the won
// level's clock stands under it (it ran on to the lose panel before).
TEST_F(Levels, AWonLevelsClockStandsUnderTheEnergyPanel) {
    Outcome o = Play(3, "level3.json", 60.0);
    ASSERT_TRUE(o.results.winAt.has_value());
    world().Part<game::BrawnManager>().SetBrawns(0);
    engine::SceneObject* next = nullptr;
    for (auto* button : world().FindAllComponents<engine::Button>()) {
        if (button->Name() == "Next") next = &button->sceneObject();
    }
    ASSERT_NE(next, nullptr);
    if (engine::SceneObject* close = world().Find("RateClose"); close && close->ActiveInHierarchy()) {
        ASSERT_TRUE(fingers().Tap(*close, fingers().NewId()));
        StepFrames(2);
    }
    std::string whyNot;
    ASSERT_TRUE(fingers().Tap(*next, fingers().NewId(), &whyNot)) << whyNot;
    StepFrames(3);
    ASSERT_TRUE(world().Part<game::UIManager>().panelDic.contains("BrawnPanel"));
    std::string clock = game::Timer::instance.In(world())->TimeNum;
    StepSeconds(5.0f);
    EXPECT_EQ(game::Timer::instance.In(world())->TimeNum, clock);
    EXPECT_FALSE(watching->loseAt.has_value());
}

// A lucky-bag rain the host sends over a won level: closed, it goes wholly (its backdrop with
// it), the win panel's Next can be touched again, and the won level stays frozen.
TEST_F(Levels, ALuckyBagClosedOverAWonLevelLeavesItFrozenAndItsPanelTouchable) {
    Outcome o = Play(3, "level3.json", 60.0);
    ASSERT_TRUE(o.results.winAt.has_value());
    if (engine::SceneObject* close = world().Find("RateClose"); close && close->ActiveInHierarchy()) {
        ASSERT_TRUE(fingers().Tap(*close, fingers().NewId()));
        StepFrames(2);
    }
    game::PushOperate(world(), content::kBridgeReceiverName, "Lucky bag rain");
    StepSeconds(1.0f);
    auto& panels = world().Part<game::UIManager>().panelDic;
    ASSERT_TRUE(panels.contains("FDYPanel"));
    StepSeconds(6.0f);  // its close button comes late
    engine::SceneObject* close = nullptr;
    for (auto* button : world().FindAllComponents<engine::Button>()) {
        if (button->sceneObject().ActiveInHierarchy() && button->Name() == "CloseBtn") close = &button->sceneObject();
    }
    ASSERT_NE(close, nullptr);
    std::string whyNot;
    ASSERT_TRUE(fingers().Tap(*close, fingers().NewId(), &whyNot)) << whyNot;
    StepSeconds(1.0f);
    EXPECT_FALSE(panels.contains("FDYPanel")) << "the closed bag is gone";
    EXPECT_EQ(world().time().GameSpeed(), 0.0f) << "the won level stays frozen";
    engine::SceneObject* next = nullptr;
    for (auto* button : world().FindAllComponents<engine::Button>()) {
        if (button->Name() == "Next") next = &button->sceneObject();
    }
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(fingers().Spot(*next, &whyNot)) << "Next is " << whyNot;
}

struct HelpCase {
    int level;
    std::vector<std::string> lines;  // what the F1 help lists while the level is played
};

TEST_F(Levels, TheHelpListsOnlyWhatTheLevelsMachineRespondsTo) {
    const std::string drive = "Arrows / W A S D   drive";
    const std::string brake = "Space   brake";
    const std::string blade = "R / F   blade up / down";
    const std::string fork = "I / K   fork up / down";
    const std::string tilt = "J / L   tilt the fork";
    for (const HelpCase& c : {HelpCase{1, {drive, brake, blade}}, HelpCase{3, {drive, brake, blade}},
                              HelpCase{4, {drive, brake, fork, tilt}}, HelpCase{5, {drive, brake}},
                              HelpCase{8, {drive, brake}}}) {
        Play(c.level, "", 2.0);
        EXPECT_EQ(help().Lines(), c.lines) << "level " << c.level;
        world().time().SetGameSpeed(0.0f);  // as a win or the pause leaves it: nothing drives
        StepFrames(1);
        EXPECT_EQ(help().Lines(), std::vector<std::string>{}) << "level " << c.level;
        world().time().SetGameSpeed(1.0f);
        StepFrames(1);
        EXPECT_EQ(help().Lines(), c.lines) << "level " << c.level << " moving again";
    }
}

// Every line the help can show in a level has its Chinese in assets/help.json.
TEST_F(Levels, TheHelpSpeaksChineseInAChineseGame) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        Play(level, "", 2.0);
        world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;  // as a Chinese system chooses
        std::vector<std::string> lines = help().Lines();
        EXPECT_FALSE(lines.empty()) << "level " << level;
        // The window's own lines, and what it says of a screenshot.
        for (const char* own : {"Keys (F1 closes this)", "Mouse   touch the on-screen buttons",
                                "Tab, arrows, Enter   move to a button and press it", "Esc   back, pause",
                                "F9   screenshot", "F11   full screen", "Screenshot saved:",
                                "The screenshot could not be saved"}) {
            lines.emplace_back(own);
        }
        for (const std::string& line : lines) {
            EXPECT_NE(help().Shown(line), line) << "level " << level << " shows this in English";
        }
    }
    world().Part<game::LanguageChoice>().mLanguage = game::Language::English;
}

TEST_F(Levels, ALevelLeftAloneIsLostWhenItsCountdownEnds) {
    Outcome o = Play(5, "", 120.0);
    ASSERT_TRUE(o.results.loseAt.has_value());
    EXPECT_NEAR(*o.results.loseAt, 29.0 + 58.0, 1.0) << "one minute: about 29 s and then 58 s";
    EXPECT_FALSE(o.results.winAt.has_value());
}

// Each run in a child of this process, so both start from the same state, as two runs of the
// game do.
uint64_t PoseHashOfARunInAChild(Levels& fixture, int level, const std::string& script) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Outcome o = fixture.PlayForChild(level, script);
        uint64_t hash = o.results.winAt ? o.poseHash : 0;
        ssize_t written = write(fds[1], &hash, sizeof hash);
        _exit(written == sizeof hash ? 0 : 1);
    }
    close(fds[1]);
    uint64_t hash = 0;
    ssize_t got = read(fds[0], &hash, sizeof hash);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == sizeof hash ? hash : 0;
}

TEST_F(Levels, AReplayRepeatsExactly) {
    uint64_t first = PoseHashOfARunInAChild(*this, 9, "level9.json");
    uint64_t second = PoseHashOfARunInAChild(*this, 9, "level9.json");
    ASSERT_NE(first, 0u) << "the replay did not win";
    EXPECT_EQ(first, second);
    // And again in this process, after other runs have used and freed handles.
    EXPECT_EQ(Play(9, "level9.json", 60.0).poseHash, first);
    EXPECT_EQ(Play(9, "level9.json", 60.0).poseHash, first);
}

}  // namespace
