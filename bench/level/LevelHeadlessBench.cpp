// The game without a window, as `--headless` runs it.
//   level_headless [levels...]   every level (or those given) played from its script
//                                (tests/levels/levelN.json) to a second after its result panel:
//                                frames, game seconds, the frames' wall time, the real-time
//                                factor, the processor time of a frame and the walks over every
//                                object a frame (after its first second)
//   level_headless --finger      level 6 standing, a frame with no finger on the screen and one
//                                with a finger held on the brake button
// Under callgrind (`valgrind --tool=callgrind --instr-atstart=no level_headless --finger`) only
// the measured frames are counted, one dump for each case, so the load of a shared machine does
// not blur the comparison.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/Finger.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// As long as the level tests let a recording run: level 4's, played by hand, wins at 188 s.
constexpr double kLimitSeconds = 400.0;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A data folder of its own, gone when the process ends: a run neither reads nor leaves behind a
// best run (its ghost) or progress of the user's, so that every run plays the same level.
class FreshDataFolder {
public:
    explicit FreshDataFolder(engine::World& world) {
        std::string pattern = (std::filesystem::temp_directory_path() / "level_headless.XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
            world.application().SetDataFolder(path_);
        } else {
            std::fprintf(stderr, "level_headless: no temporary data folder; the user's is used\n");
        }
    }
    ~FreshDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

private:
    std::string path_;
};

void OpenGame(engine::World& world) {
    engine::Log::EnableConsole(false);
    world.Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    content::RegisterScenes(world, content::LevelData::LoadDefault(world));
    content::CreatePersistentObjects(world);
}

void StartLevel(engine::World& world, int level) {
    world.Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(world, level);
    world.Part<engine::Scenes>().LoadNow("gameplay");
}

std::string ScriptOf(engine::World& world, int level) {
    return world.assets().Path("../tests/levels/level" + std::to_string(level) + ".json");
}

// One level from its script, in this process (the parent runs each in a fresh copy).
int PlayOne(engine::World& world, int level) {
    FreshDataFolder folder(world);
    OpenGame(world);
    StartLevel(world, level);
    auto events = app::LoadScript(ScriptOf(world, level));
    app::ScriptPlayer player(world, events.value_or(app::InputScript{}));
    player.Install();
    player.TakeRecordedScreen();  // a recording plays on its own screen and frames, as --replay plays it
    app::Results results;
    results.Install(world);
    long frames = 0, counted = 0;
    double wall = 0, cpu = 0, game = 0;
    uint64_t scans = 0;
    while (world.time().RealTime() < kLimitSeconds) {
        const uint64_t s0 = world.Scans();
        const float frame = player.NextFrameSecondsOr(kFrame);
        const double w0 = WallMs(), c0 = CpuMs();
        world.Frame(frame);
        wall += WallMs() - w0;
        game += frame;
        cpu += CpuMs() - c0;
        ++frames;
        if (world.time().RealTime() > 1.0) {
            scans += world.Scans() - s0;
            ++counted;
        }
        auto first = results.First();
        if (first && world.time().RealTime() > *first + 1.0) break;
    }
    std::printf("| %d | %ld | %.1f s | %.0f ms | %.0f× | %.0f µs | %.2f | %s |\n", level, frames, game, wall,
                game * 1e3 / wall, cpu * 1e3 / static_cast<double>(frames),
                counted ? static_cast<double>(scans) / static_cast<double>(counted) : 0.0,
                results.winAt ? "yes" : "no");
    std::fflush(stdout);
    return 0;
}

// The mean of a run of frames, wall and processor time, in µs.
struct Cost {
    double wall = 0, cpu = 0;
    double scans = 0;
};

Cost Frames(engine::World& world, int count, const char* name) {
    const uint64_t s0 = world.Scans();
    const double w0 = WallMs(), c0 = CpuMs();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(name);
    Cost c;
    c.wall = (WallMs() - w0) * 1e3 / count;
    c.cpu = (CpuMs() - c0) * 1e3 / count;
    c.scans = static_cast<double>(world.Scans() - s0) / count;
    return c;
}

int FingerHeld(engine::World& world) {
    FreshDataFolder folder(world);
    OpenGame(world);
    StartLevel(world, 6);
    for (int i = 0; i < 120; ++i) world.Frame(kFrame);  // the machine settles
    engine::SceneObject* brake = world.Find("BrakeButton");
    if (!brake) {
        std::fprintf(stderr, "level_headless: level 6 has no BrakeButton\n");
        return 1;
    }
    constexpr int kCount = 600;
    const Cost none = Frames(world, kCount, "no finger");
    std::string whyNot;
    auto& fingers = world.Part<engine::Finger>();
    const int finger = fingers.NewId();
    if (!fingers.Press(*brake, finger, &whyNot)) {
        std::fprintf(stderr, "level_headless: cannot press the brake: %s\n", whyNot.c_str());
        return 1;
    }
    world.Frame(kFrame);
    const Cost held = Frames(world, kCount, "finger held");
    std::printf("| level 6, no finger | %.1f µs | %.1f µs | %.2f |\n", none.wall, none.cpu, none.scans);
    std::printf("| level 6, a finger held on the brake | %.1f µs | %.1f µs | %.2f |\n", held.wall, held.cpu, held.scans);
    std::printf("held / none: %.2f× (wall), %.2f× (processor)\n", held.wall / none.wall, held.cpu / none.cpu);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::World world;
    if (argc == 2 && std::string(argv[1]) == "--finger") return FingerHeld(world);
    if (argc == 3 && std::string(argv[1]) == "--one") return PlayOne(world, std::atoi(argv[2]));
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) {
        for (int level = 1; level <= 10; ++level) levels.push_back(level);
    }
    std::printf("| level | frames | game time | wall time of the frames | real-time factor | processor time a frame | "
                "walks over every object a frame | won |\n|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int level : levels) {
        if (!std::filesystem::exists(ScriptOf(world, level))) continue;
        const std::string command = "'" + self + "' --one " + std::to_string(level);
        if (std::system(command.c_str()) != 0) std::printf("| %d | (failed) | | | | | | |\n", level);
        std::fflush(stdout);
    }
    return 0;
}
