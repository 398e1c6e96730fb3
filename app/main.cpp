// The game's executable: reads the flags, sets up the data folder, the log file and the
// store, builds the first scene and runs the frame loop until quit or --seconds.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

struct RunStats {
    long frames = 0;
    double realSeconds = 0;  // frame time added up, unscaled
    double wallSeconds = 0;
};

RunStats RunHeadless(const app::Options& options) {
    RunStats stats;
    auto started = std::chrono::steady_clock::now();
    engine::World& world = engine::World::Get();
    while (!engine::Application::QuitRequested()) {
        if (options.seconds && stats.realSeconds >= *options.seconds - 1e-9) break;
        world.Frame(kHeadlessFrame);
        ++stats.frames;
        stats.realSeconds += kHeadlessFrame;
    }
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return stats;
}

void PrintSummary(const RunStats& stats) {
    game::BrawnManager& progress = game::BrawnManager::Instance();
    nlohmann::json summary = {
        {"frames", stats.frames},
        {"game_seconds", engine::Time::GameTime()},
        {"real_seconds", stats.realSeconds},
        {"wall_seconds", stats.wallSeconds},
        {"scene", engine::SceneManager::Active().name},
        {"coins", progress.Coins()},
        {"energy", progress.Brawns()},
        {"levels", progress.Levels()},
    };
    std::cout << summary.dump() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }

    if (options.dataDir) engine::Application::SetDataFolder(*options.dataDir);
    std::string dataFolder = engine::Application::DataFolder();
    if (!engine::Log::OpenFile(dataFolder + "/yellow-iron.log")) {
        engine::Log::Warning("cannot write the log file in " + dataFolder);
    }
    engine::Store::Install(std::make_unique<engine::SqliteStore>(engine::SqliteStore::DefaultPath()));
    engine::Random::Seed(options.seed);

    engine::SceneManager::Register("Empty", 0, [] {});
    engine::SceneManager::LoadNow("Empty");

    if (!options.headless) engine::Log::Info("no window yet: running headless");
    RunStats stats = RunHeadless(options);
    if (options.summary) PrintSummary(stats);

    engine::World::Get().Quit();
    engine::Store::Current().Sync();
    engine::Store::Install(nullptr);
    engine::Log::CloseFile();
    return 0;
}
