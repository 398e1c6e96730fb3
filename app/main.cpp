// The game's executable: reads the flags, sets up the data folder, the log file and the
// store, builds the first scene and runs the frame loop until quit or --seconds, in a
// window when there is a display, else headless.
#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "InputScript.h"
#include "RunReport.h"
#include "Target.h"
#include "audio/LanguageManager.h"
#include "content/Scenes.h"
#include "content/ShowcaseScene.h"
#include "gameplay/BestRun.h"
#include "gameplay/Timer.h"
#include "host/DesktopHost.h"
#include "host/OperatePush.h"
#include "platform/audio/Audio.h"
#include "platform/host/Host.h"
#include "progress/PlayLevel.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/GameWindow.h"
#include "platform/store/Store.h"
#include "platform/ui/UserInterface.h"
#include "progress/BrawnManager.h"

namespace {

// The fixed step of a headless frame, however long the frame really took: 600 frames make ten
// seconds of frame time.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

constexpr double kStopAfterResult = 1.0;  // seconds the result panel is shown before --stop-on-result ends

struct RunStats {
    long frames = 0;
    std::chrono::steady_clock::time_point firstFrameDone;  // for the start benchmark
    double realSeconds = 0;  // frame time added up, unscaled
    // Clock time spent in the loop. A headless run that is not paced can finish with this far
    // below realSeconds.
    double wallSeconds = 0;
};

bool ShouldStop(engine::World& world, const app::Options& options, const RunStats& stats,
                const app::Results& results) {
    if (options.seconds && stats.realSeconds >= *options.seconds - 1e-9) return true;
    auto first = results.First();
    // Headless and unbounded, nobody could ever close the result panel: the run ends there too.
    bool stopOnResult = options.stopOnResult || (!options.seconds && results.headless);
    return stopOnResult && first && world.time().RealTime() >= *first + kStopAfterResult - 1e-9;
}

// A host in another process answers in its own time, so with one the frames keep pace with
// the clock instead of running as fast as they can.
RunStats RunHeadless(engine::World& world, const app::Options& options, const app::Results& results, bool paced,
                     app::ScriptPlayer* player) {
    RunStats stats;
    auto started = std::chrono::steady_clock::now();
    while (!world.application().QuitRequested()) {
        if (ShouldStop(world, options, stats, results)) break;
        float frame = player ? player->NextFrameSecondsOr(kHeadlessFrame) : kHeadlessFrame;
        world.Frame(frame);
        if (++stats.frames == 1) stats.firstFrameDone = std::chrono::steady_clock::now();
        stats.realSeconds += std::min(frame, engine::Time::kMaxFrameTime);
        if (paced) std::this_thread::sleep_until(started + std::chrono::duration<double>(stats.realSeconds));
    }
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return stats;
}

// The drawing quality the settings panel keeps.
engine::DrawQuality ChosenQuality(engine::World& world) {
    switch (world.Part<game::BrawnManager>().DrawQuality()) {
        case game::BrawnManager::kQualityHigh: return engine::DrawQuality::High;
        case game::BrawnManager::kQualityLow: return engine::DrawQuality::Low;
        default: return engine::DrawQuality::Auto;
    }
}

// Measured frame times, in whole microseconds so that a recording keeps them exactly; a
// replayed recording runs its own, at their pace. The window draws each frame as the
// frame's last step. In the browser the frames come from its animation frame and this never
// returns.
RunStats RunWindowed(engine::World& world, const app::Options& options, const app::Results& results,
                     engine::GameWindow& window, app::ScriptPlayer* player, app::ScriptRecorder* recorder) {
    RunStats stats;
    auto started = std::chrono::steady_clock::now();
    auto last = started;
    app::RunFrames(world, [&] {
        if (world.application().QuitRequested() || ShouldStop(world, options, stats, results)) return false;
        window.PollEvents();
        auto now = std::chrono::steady_clock::now();
        auto measured = std::chrono::duration_cast<std::chrono::microseconds>(now - last);
        last += measured;
        auto micros = static_cast<int32_t>(std::min<int64_t>(measured.count(), app::kMaxFrameMicros));
        if (auto recorded = player ? player->NextFrameMicros() : std::nullopt) {
            micros = *recorded;
            std::this_thread::sleep_until(started + std::chrono::duration<double>(stats.realSeconds + app::FrameSecondsOf(micros)));
        }
        if (recorder) recorder->AddFrame(micros);
        window.SetQuality(ChosenQuality(world));
        float frame = app::FrameSecondsOf(micros);
        world.Frame(frame);
        if (++stats.frames == 1) stats.firstFrameDone = std::chrono::steady_clock::now();
        stats.realSeconds += std::min(frame, engine::Time::kMaxFrameTime);
        return true;
    });
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return stats;
}

std::unique_ptr<engine::GameWindow> OpenWindow(engine::World& world, const app::Options& options) {
    engine::GameWindowSettings settings;
    settings.window.desktopId = "org.yellowiron.YellowIron";  // the installed desktop entry's id
    if (options.font) settings.fontPath = *options.font;
    if (options.window) {
        settings.window.width = options.window->first;
        settings.window.height = options.window->second;
        settings.window.exactSize = true;
    }
    for (const auto& shot : options.screenshotsAt) settings.screenshots.push_back({shot.seconds, shot.path});
    return engine::GameWindow::Open(world, settings);
}

// A moment that did not come is printed as null, since 0 would read as a result at the very start.
nlohmann::json Seconds(const std::optional<double>& at) { return at ? nlohmann::json(*at) : nlohmann::json(nullptr); }

void PrintSummary(engine::World& world, const RunStats& stats, const app::Results& results,
                  const app::Options& options) {
    game::BrawnManager& progress = world.Part<game::BrawnManager>();
    game::Timer* timer = game::Timer::instance.In(world);
    nlohmann::json summary = {
        {"frames", stats.frames},
        {"game_seconds", world.time().GameTime()},
        {"real_seconds", stats.realSeconds},
        {"wall_seconds", stats.wallSeconds},
        {"first_frame_steady_ns", std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      stats.firstFrameDone.time_since_epoch()).count()},
        {"scene", world.Part<engine::Scenes>().Active().name},
        {"level", options.level ? nlohmann::json(game::PlayLevel(world)) : nlohmann::json(nullptr)},
        {"win_panel_shown", results.winAt.has_value()},
        {"lose_panel_shown", results.loseAt.has_value()},
        {"win_panel_at", Seconds(results.winAt)},
        {"lose_panel_at", Seconds(results.loseAt)},
        {"clock", timer ? nlohmann::json(timer->TimeNum) : nlohmann::json(nullptr)},
        {"pose_hash", std::to_string(app::PoseHash(world))},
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
        std::printf("%s", app::Help().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("yellow-iron %s\n", engine::Application::Version().c_str());
        return 0;
    }
    // The one world this run plays in; it outlives everything below that draws or hosts it.
    engine::World world;
    // The console keeps to what a player should know; the log file has every line.
    engine::Log::SetConsoleLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);

    app::PrepareTarget(world);
    if (options.dataDir) world.application().SetDataFolder(*options.dataDir);
    std::string dataFolder = world.application().DataFolder();
    if (const std::string log = app::LogFile(dataFolder); !log.empty() && !engine::Log::OpenFile(log)) {
        engine::Log::Warning("cannot write the log file in " + dataFolder);
    }
    // A recording that could not be kept is found out now, not after the player's whole run.
    if (options.record && !app::SaveScript(*options.record, {})) return 2;
    auto store = app::OpenProgressStore(world);
    if (store->InUseElsewhere()) {
        // Two copies on one store would each show coins and items the other had spent.
        const std::string text = "另一个游戏正在使用这个存档文件夹，请先关闭它。\nAnother copy of the game is using the data folder " +
                                 dataFolder + ": close it first.";
        std::fprintf(stderr, "%s\n", text.c_str());
        if (!options.headless) engine::GameWindow::ShowError("Yellow Iron", text);
        engine::Log::CloseFile();
        return 1;
    }
    world.Part<engine::Store>().Install(std::move(store));
    world.random().Seed(options.seed);
    if (options.lang) {
        const bool chinese = *options.lang == "zh";
        world.Part<game::LanguageChoice>().forced = chinese ? game::Language::Chinese : game::Language::English;
    }

    std::unique_ptr<engine::GameWindow> window;
    if (!options.headless) {
        window = OpenWindow(world, options);
        if (!window) {
            // Running on at the privacy screen with nobody to see it would only burn a core.
            engine::Log::Error("no display found: the game needs a window (is DISPLAY or WAYLAND_DISPLAY set?); "
                               "start it with --headless to run without one");
            world.Part<engine::Store>().Current().Sync();
            world.Part<engine::Store>().Install(nullptr);
            engine::Log::CloseFile();
            return 1;
        }
    }
    if (!window && !options.screenshotsAt.empty()) engine::Log::Warning("--screenshot-at needs a window: no screenshots");
    world.Part<engine::Audio>().Open(window ? engine::AudioOutput::Sound : engine::AudioOutput::Silent);

    std::shared_ptr<game::DesktopHost> desktop;
    std::optional<app::OuterHost> outer = app::OpenOuterHost(world, options);
    if (outer) {
        world.Part<engine::HostLink>().Install(outer->host);
        if (options.hostConfig) {
            engine::Log::Warning("--host-config is for the desktop host: ignored with --host " + options.host);
        }
    } else {
        desktop = std::make_shared<game::DesktopHost>(world, content::kBridgeReceiverName);
        if (options.hostConfig) desktop->LoadConfig(*options.hostConfig);
        world.Part<engine::HostLink>().Install(desktop);
    }
    game::InstallOperateKeys(world, content::kBridgeReceiverName);

    content::RegisterScenes(world, content::LevelData::LoadDefault(world));
    content::CreatePersistentObjects(world);
    if (desktop) {
        desktop->SetChinese(world.Part<game::LanguageChoice>().mLanguage == game::Language::Chinese);
        desktop->SetNativeAdverts(window != nullptr);
    }
    if (outer && outer->start) outer->start();
    auto& scenes = world.Part<engine::Scenes>();
    if (options.showcase) {
        scenes.LoadNow(content::kShowcaseSceneName);
    } else if (options.level) {
        // Straight into the level, as the level select would start it, but without spending energy.
        world.Part<game::BrawnManager>().tempLevelId = *options.level;
        game::SetPlayLevel(world, *options.level);
        scenes.LoadNow("gameplay");
    } else {
        scenes.LoadNow(content::FirstScene());
    }

    std::unique_ptr<app::ScriptPlayer> player;
    if (options.replay) {
        auto script = app::LoadScript(*options.replay);
        if (!script) return 2;
        player = std::make_unique<app::ScriptPlayer>(world, std::move(*script));
        player->Install();
        // The controls stand where they stood for the player only on a screen of the same size.
        if (!window) {
            player->TakeRecordedScreen();
        } else if (player->RecordedScreen() &&
                   world.Part<engine::UserInterface>().ScreenSize() != *player->RecordedScreen()) {
            engine::Log::Warning("the recording was made on a screen of another size: it may not replay the same");
        }
    }
    // In the window every run is recorded, so that a level's best run can be kept whole.
    app::ScriptRecorder recorder(world);
    if (options.record || window) recorder.Install();
    world.Part<game::RunRecording>().tryRecording = [&recorder](long firstFrame, double realTimeBefore) {
        return app::ScriptText(app::FromFrame(recorder.Script(), firstFrame, realTimeBefore));
    };
    app::Results results;
    results.headless = !window;
    results.Install(world);

    RunStats stats = window ? RunWindowed(world, options, results, *window, player.get(), &recorder)
                             : RunHeadless(world, options, results, outer && outer->paced, player.get());
    if (options.summary) PrintSummary(world, stats, results, options);
    const bool recordKept = !options.record || app::SaveScript(*options.record, recorder.Script());

    world.Part<game::RunRecording>().tryRecording = nullptr;
    world.Quit();
    window.reset();
    world.Part<engine::Audio>().Close();
    world.Part<engine::HostLink>().Install(nullptr);
    outer.reset();
    desktop.reset();
    world.Part<engine::Store>().Current().Sync();
    world.Part<engine::Store>().Install(nullptr);
    engine::Log::CloseFile();
    return recordKept ? 0 : 1;
}
