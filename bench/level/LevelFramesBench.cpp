// Frame time of every level that has a replay script, at 1280 × 720 under its own Xvfb with
// Mesa's software renderer: each level is played from its script (tests/levels/levelN.json) as
// `--replay` plays it, from the start until a second after its result panel (or 240 s), and
// every frame is timed to the end of its drawing. Prints one table row a level: median, 95th
// percentile and worst frame (and when it came, in real seconds from the level's start), the frames played and the draw calls of the last frame.
//   level_frames [levels...]   (default: every level with a script)
// Each level is played by a fresh copy of this program (its own display, window and game), so
// no level starts with what the one before left behind.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "bench/support/BenchWindow.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/GameWindow.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLimitSeconds = 240.0;  // the longest script, level 4's, wins at 190 s

struct Row {
    int level = 0;
    int frames = 0;
    double median = 0, p95 = 0, worst = 0;
    double worstAt = 0;  // real seconds from the start
    double cpu = 0;  // processor time of all the program's threads, the drawing ones too
    int drawCalls = 0;
    int triangles = 0;
    bool won = false;
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

Row Play(engine::World& world, engine::GameWindow& window, int level, const std::string& scriptPath) {
    Row row;
    row.level = level;
    world.Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(world, level);
    world.Part<engine::Scenes>().LoadNow("gameplay");
    auto events = app::LoadScript(scriptPath);
    app::ScriptPlayer player(world, events.value_or(app::InputScript{}));
    player.Install();
    app::Results results;
    results.Install(world);
    std::vector<double> times;
    std::vector<double> cpu;
    std::vector<double> at;
    const double start = world.time().RealTime();
    while (world.time().RealTime() - start < kLimitSeconds) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ProcessCpuMs();
        window.PollEvents();
        world.Frame(player.NextFrameSecondsOr(static_cast<float>(kFrame)));
        glFinish();  // count the drawing, not just handing it over
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(ProcessCpuMs() - c0);
        at.push_back(world.time().RealTime() - start);
        auto first = results.First();
        if (first && world.time().RealTime() > *first + 1.0) break;
    }
    row.frames = static_cast<int>(times.size());
    row.median = Percentile(times, 0.5);
    row.p95 = Percentile(times, 0.95);
    row.cpu = Percentile(cpu, 0.5);
    if (!times.empty()) {
        const auto worst = std::max_element(times.begin(), times.end());
        row.worst = *worst;
        row.worstAt = at[static_cast<size_t>(worst - times.begin())];
    }
    row.drawCalls = window.renderer().Stats().drawCalls;
    row.triangles = window.renderer().Stats().triangles;
    row.won = results.winAt.has_value();
    return row;
}

}  // namespace

// The child: plays one level in the world it is given and prints its row.
int PlayOne(engine::World& world, int level, const std::string& script) {
    bench_support::BenchWindow bench(world);
    std::string whyNot;
    engine::GameWindow* window = bench.Open(whyNot);
    if (!window) {
        std::fprintf(stderr, "level_frames: %s\n", whyNot.c_str());
        return 1;
    }
    engine::Log::EnableConsole(false);
    world.Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    content::RegisterScenes(world, content::LevelData::LoadDefault(world));
    content::CreatePersistentObjects(world);
    const Row r = Play(world, *window, level, script);
    std::printf("| %d | %.1f ms | %.1f ms | %.1f ms at %.2f s | %.1f ms | %d | %d | %d | %s |\n", r.level, r.median, r.p95,
                r.worst, r.worstAt, r.cpu, r.frames, r.drawCalls, r.triangles, r.won ? "yes" : "no");
    std::fflush(stdout);
    return 0;
}

int main(int argc, char** argv) {
    engine::World world;
    if (argc == 3 && std::string(argv[1]) == "--one") {
        const int level = std::atoi(argv[2]);
        return PlayOne(world, level, world.assets().Path("../tests/levels/level" + std::to_string(level) + ".json"));
    }
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) {
        for (int level = 1; level <= 10; ++level) levels.push_back(level);
    }
    std::printf("| level | median | 95th percentile | worst (when) | processor time | frames | draw calls | triangles | won |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int level : levels) {
        const std::string script = world.assets().Path("../tests/levels/level" + std::to_string(level) + ".json");
        if (!std::filesystem::exists(script)) continue;
        const std::string command = "'" + self + "' --one " + std::to_string(level);
        if (std::system(command.c_str()) != 0) std::printf("| %d | (failed) | | | | | | | |\n", level);
        std::fflush(stdout);
    }
    return 0;
}
