// A level's best run: its time kept when a win beats it, its run kept beside the store, and
// the next try of the level showing a ghost of the machine on the best run's poses.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "gameplay/BestRun.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Finger.h"
#include "platform/ui/TextLabel.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "progress/BestTimes.h"
#include "progress/ProgressKeys.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

namespace fs = std::filesystem;

class BestRuns : public testing_support::TestGame {
protected:
    // Plays the level afresh (the store and the data folder stay) until its result panel is up,
    // the script's events put off by `late` seconds.
    void Win(int level, const std::string& script, double late = 0.0) {
        Restart(level);
        auto events = app::LoadScript(world().assets().Path("../tests/levels/" + script));
        ASSERT_TRUE(events.has_value());
        for (auto& e : events->events) e.t += late;
        player = std::make_unique<app::ScriptPlayer>(world(), *events);
        player->Install();
        while (!results->First() && world().time().RealTime() < 120.0) StepFrames(1);
        ASSERT_TRUE(results->winAt.has_value()) << script;
    }
    // A fresh try of the level, nobody at the controls; its first frame has run unless told not to.
    void Restart(int level, bool firstFrame = true) {
        player.reset();  // hooked into the old world
        results.reset();
        FreshWorld();
        // One player's store on disk for the whole test, as a second start of the game finds it.
        world().Part<engine::Store>().Install(std::make_unique<engine::SqliteStore>(dataFolder.File("progress.db")));
        testing_support::EnterShippedLevel(world(), level);
        results = std::make_unique<app::Results>();
        results->Install(world());
        if (firstFrame) StepFrames(1);
    }
    std::string WinText() {
        engine::SceneObject* line = world().Find("RunTime");
        auto* label = line ? line->GetComponent<engine::TextLabel>() : nullptr;
        return label ? label->text : "(no line)";
    }

    std::unique_ptr<app::ScriptPlayer> player;
    std::unique_ptr<app::Results> results;
};

TEST_F(BestRuns, AWinKeepsItsTimeAndRunAndASlowerWinKeepsTheOldBest) {
    Win(3, "level3.json");
    std::optional<double> best = game::BestTime(world(), 3);
    ASSERT_TRUE(best.has_value());
    EXPECT_NEAR(*best, *results->winAt - 1.0 / 60.0, 0.05) << "game seconds from the level's start to the win";
    EXPECT_EQ(WinText(), "Time " + game::RunTimeText(*best) + "   New best!");
    std::optional<game::RunFile> run = game::LoadBestRun(world(), 3);
    ASSERT_TRUE(run.has_value()) << game::BestRunPath(world(), 3);
    EXPECT_FALSE(run->poses.empty());

    const auto written = fs::last_write_time(game::BestRunPath(world(), 3));
    Win(3, "level3.json", 2.0);
    EXPECT_EQ(game::BestTime(world(), 3), best) << "a slower win keeps the old best";
    EXPECT_EQ(WinText(), "Time " + game::RunTimeText(*best + 2.0));
    EXPECT_EQ(fs::last_write_time(game::BestRunPath(world(), 3)), written) << "and its run";
}

TEST_F(BestRuns, TheNextTryShowsTheGhostOnTheBestRunsPoseFrameForFrame) {
    Win(3, "level3.json");
    std::optional<game::RunFile> run = game::LoadBestRun(world(), 3);
    ASSERT_TRUE(run.has_value());
    Restart(3);
    for (int frame = 1; frame < 300; ++frame) {
        StepFrames(1);
        if (frame % 60 != 0) continue;
        engine::SceneObject* ghost = game::BestRun::instance.In(world())->Ghost();
        ASSERT_NE(ghost, nullptr);
        // The try's first frame showed the best run's first pose.
        ASSERT_LT(static_cast<size_t>(frame), run->poses.size());
        EXPECT_EQ(ghost->transform().Position(), run->poses[static_cast<size_t>(frame)].position) << "frame " << frame;
    }
    // Drawn see-through, with nothing solid about it.
    engine::SceneObject* ghost = game::BestRun::instance.In(world())->Ghost();
    EXPECT_FALSE(ghost->GetComponentsInChildren<engine::MeshRenderer>().empty());
    for (auto* renderer : ghost->GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const auto& material : renderer->materials) EXPECT_LT(material->color.a, 1.0f);
    }
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Collider>().empty());
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::RigidBody>().empty());
    EXPECT_NE(ghost->tag, "Player");
}

TEST_F(BestRuns, TheGhostGoesThroughTheWallAndLeavesItStanding) {
    Win(1, "level1.json");
    Restart(1);
    std::vector<std::pair<engine::RigidBody*, glm::vec3>> bricks;
    for (auto* body : world().FindAllComponents<engine::RigidBody>()) {
        if (body->sceneObject().HasTag("Destructible")) bricks.emplace_back(body, body->transform().Position());
    }
    ASSERT_FALSE(bricks.empty());
    StepSeconds(12.0f);
    for (auto& [body, at] : bricks) EXPECT_EQ(body->transform().Position(), at) << "a brick the ghost went through moved";
}

// Runs one frame of the given microseconds as the window's loop does, the recorder told first.
void WindowFrame(engine::World& world, app::ScriptRecorder& recorder, int32_t micros) {
    recorder.AddFrame(micros);
    world.Frame(app::FrameSecondsOf(micros));
}

// A try entered some way into the run (as from the menus), its frames as uneven as a window's:
// its kept run replays with --replay, straight into the level, to the same win in the same pose.
TEST_F(BestRuns, ABestRunReplaysFromItsFileToTheSameWinInTheSamePose) {
    Restart(3, false);
    uint64_t pose = 0;
    double wonIn = 0.0;
    {  // the recorder is hooked into this world, which the next start ends
        app::ScriptRecorder recorder(world());
        recorder.Install();
        world().Part<game::RunRecording>().tryRecording = [&recorder](long firstFrame, double realTimeBefore) {
            return app::ScriptText(app::FromFrame(recorder.Script(), firstFrame, realTimeBefore));
        };
        for (int i = 0; i < 7; ++i) WindowFrame(world(), recorder, 13'000);
        testing_support::EnterShippedLevel(world(), 3);
        results = std::make_unique<app::Results>();
        results->Install(world());
        auto script = app::LoadScript(world().assets().Path("../tests/levels/level3.json"));
        ASSERT_TRUE(script.has_value());
        for (auto& e : script->events) e.t += world().time().RealTime();
        player = std::make_unique<app::ScriptPlayer>(world(), *script);
        player->Install();
        for (int frame = 0; !results->winAt && frame < 4000; ++frame) WindowFrame(world(), recorder, frame % 3 ? 15'000 : 18'500);
        ASSERT_TRUE(results->winAt.has_value());
        pose = app::PoseHash(world());
        wonIn = *game::BestRun::instance.In(world())->wonIn;
        world().Part<game::RunRecording>().tryRecording = nullptr;
    }

    Restart(3, false);  // as a run started with --level 3
    game::FinishBestRunWrites(world());
    auto kept = app::LoadScript(game::BestRunPath(world(), 3));
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->frameMicros.empty());
    player = std::make_unique<app::ScriptPlayer>(world(), *kept);
    player->Install();
    while (!results->winAt && world().time().RealTime() < 60.0) world().Frame(player->NextFrameSecondsOr(kFrame));
    ASSERT_TRUE(results->winAt.has_value());
    EXPECT_EQ(*game::BestRun::instance.In(world())->wonIn, wonIn);
    EXPECT_EQ(app::PoseHash(world()), pose);
}

// The run is written off the frame; when the disk refuses it, the win stands, its time is kept,
// and the failure is said once the write is over.
TEST_F(BestRuns, ARunThatCannotBeWrittenLeavesTheWinAndItsTimeAndIsLogged) {
    Restart(3);
    const fs::path ghosts = fs::path(game::BestRunPath(world(), 3)).parent_path();
    std::ofstream(ghosts.string()) << "a file where the folder would be";
    Win(3, "level3.json");
    game::FinishBestRunWrites(world());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the best run of level 3 could not be kept"));
    EXPECT_TRUE(game::BestTime(world(), 3).has_value());
    EXPECT_EQ(WinText().find("New best!") != std::string::npos, true);
}

TEST_F(BestRuns, ADamagedRunIsSetAsideAndNoGhostShows) {
    Restart(3);
    fs::create_directories(fs::path(game::BestRunPath(world(), 3)).parent_path());
    for (const char* damaged : {"{\"level\": 3, \"seconds\": 9, \"ghost\": {\"machines\": [\"x\"], \"poses\": [[0, 4, 0, 0, 0, 1, 0, 0, 0]]}}",
                                "{\"level\": 3", "[]", "{\"level\": 5, \"seconds\": 9, \"ghost\": {}}"}) {
        std::ofstream(game::BestRunPath(world(), 3)) << damaged;
        Restart(3);
        StepFrames(5);
        EXPECT_EQ(game::BestRun::instance.In(world())->Ghost(), nullptr) << damaged;
        EXPECT_TRUE(log->Contains("is set aside")) << damaged;
        EXPECT_FALSE(fs::exists(game::BestRunPath(world(), 3))) << damaged;
        EXPECT_TRUE(fs::exists(game::BestRunPath(world(), 3) + ".damaged")) << damaged;
    }
}

TEST_F(BestRuns, AStoredTimeThatCannotBeOneIsIgnoredAndABetterWinReplacesIt) {
    Restart(3);
    for (float stored : {-5.0f, 0.0f, 1e9f}) {
        world().Part<engine::Store>().Current().SetFloat(game::ProgressKeys::BestTime(3), stored);
        EXPECT_FALSE(game::BestTime(world(), 3).has_value()) << stored;
        EXPECT_TRUE(log->Contains("cannot be a time")) << stored;
        EXPECT_TRUE(game::OfferBestTime(world(), 3, 20.0)) << stored;
        EXPECT_FLOAT_EQ(static_cast<float>(*game::BestTime(world(), 3)), 20.0f);
        EXPECT_FALSE(game::OfferBestTime(world(), 3, 21.0)) << stored;
    }
}

TEST_F(BestRuns, TheSettingsSwitchTurnsTheGhostOffAndOn) {
    Win(3, "level3.json");
    for (bool shown : {false, true}) {
        Restart(3);
        ASSERT_EQ(game::BestRun::instance.In(world())->Ghost() != nullptr, !shown);
        StepSeconds(1.0f);  // the HUD is up
        std::string whyNot;
        engine::SceneObject* settings = world().Find("SettingBtn");
        ASSERT_NE(settings, nullptr) << shown;
        ASSERT_TRUE(world().Part<engine::Finger>().Tap(*settings, world().Part<engine::Finger>().NewId(), &whyNot)) << whyNot;
        StepSeconds(1.0f);
        engine::SceneObject* toggle = world().Find(shown ? "GhostOpen" : "GhostClose");
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(world().Part<engine::Finger>().Tap(*toggle, world().Part<engine::Finger>().NewId(), &whyNot)) << whyNot;
        StepFrames(2);
        EXPECT_TRUE(world().Find(shown ? "GhostClose" : "GhostOpen")) << "the switch says what a press does now";
        EXPECT_EQ(game::GhostsShown(world()), shown);
        Restart(3);
        EXPECT_EQ(game::BestRun::instance.In(world())->Ghost() != nullptr, shown);
    }
}

}  // namespace
