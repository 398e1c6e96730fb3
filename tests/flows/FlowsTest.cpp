// Whole games from the first scene, played by the scripts beside this file as
// `--replay tests/flows/NAME.json` plays them on a fresh data folder.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "host/DesktopHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "progress/BrawnManager.h"
#include "tests/support/game/TestGame.h"

namespace {

class Flows : public testing_support::TestGame {
protected:
    // From the first scene with the desktop host's answers, for `seconds` of frame time.
    void Play(const std::string& script, double seconds) {
        engine::Host::Install(std::make_shared<game::DesktopHost>(content::kBridgeReceiverName));
        content::RegisterScenes(content::LevelData::LoadDefault());
        content::CreatePersistentObjects();
        engine::Scenes::LoadNow(content::FirstScene());
        auto events = app::LoadScript(engine::Assets::Path("../tests/flows/" + script));
        ASSERT_TRUE(events.has_value()) << script;
        app::ScriptPlayer player(std::move(*events));
        player.Install();
        results.Install();
        while (engine::Time::RealTime() < seconds) StepFrames(1, player.NextFrameSecondsOr(kFrame));
    }
    app::Results results;
};

TEST_F(Flows, AFirstGameWinsLevelOneAndComesHomeToTheNextLevelUnlockedForOneEnergyPoint) {
    Play("first-game.json", 120.0);
    EXPECT_TRUE(results.winAt.has_value());
    EXPECT_EQ(engine::Scenes::Active().name, "Mainmenu");
    EXPECT_EQ(game::BrawnManager::Instance().Levels(), 2);
    EXPECT_EQ(game::BrawnManager::Instance().Brawns(), 9);
    EXPECT_FALSE(log->Contains("input script: cannot")) << "every tap reached its control";
}

}  // namespace
