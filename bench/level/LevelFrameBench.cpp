// Frame time of a real level at 1280 x 720 under Xvfb with Mesa's software renderer: level 6
// (its wall of 28 bricks standing, the bulldozer, the terrain, the whole HUD), and the same
// with the lose panel open over it; then the first second after the wall is blasted loose.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/GameWindow.h"
#include "progress/PlayLevel.h"
#include "terrain/DWGDestroyer.h"
#include "bench/support/BenchWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"

namespace {

// The program's world, the window that draws it, and the game's scenes registered once in it.
struct Bench {
    engine::World world;
    bench_support::BenchWindow window{world};
    bool registered = false;

    engine::GameWindow* Open(std::string& whyNot) {
        engine::GameWindow* opened = window.Open(whyNot);
        if (!opened || registered) return opened;
        engine::Log::EnableConsole(false);
        world.Part<engine::Audio>().Open(engine::AudioOutput::Silent);
        content::RegisterScenes(world, content::LevelData::LoadDefault(world));
        content::CreatePersistentObjects(world);
        registered = true;
        return opened;
    }
};

void Frame(engine::World& world, engine::GameWindow& window) {
    window.PollEvents();
    world.Frame(1.0f / 60.0f);
    glFinish();  // count the drawing, not just handing it over
}

void StartLevel6(engine::World& world, engine::GameWindow& window) {
    game::SetPlayLevel(world, 6);
    world.Part<engine::Scenes>().LoadNow("gameplay");
    for (int i = 0; i < 30; ++i) Frame(world, window);
}

void BM_Level6WallStanding(benchmark::State& state, Bench& bench) {
    std::string whyNot;
    engine::GameWindow* window = bench.Open(whyNot);
    if (!window) return state.SkipWithError(whyNot.c_str());
    engine::World& world = bench.world;
    StartLevel6(world, *window);
    if (state.range(0) == 1) world.Part<game::UIManager>().ShowPanel<game::LostPanel>();
    for (int i = 0; i < 30; ++i) Frame(world, *window);
    for (auto _ : state) Frame(world, *window);
    state.counters["draw_calls"] = window->renderer().Stats().drawCalls;
}

// Every frame of the first second after the blast, the bricks falling and rolling.
void BM_Level6AfterTheBlast(benchmark::State& state, Bench& bench) {
    std::string whyNot;
    engine::GameWindow* window = bench.Open(whyNot);
    if (!window) return state.SkipWithError(whyNot.c_str());
    engine::World& world = bench.world;
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel6(world, *window);
        auto* blast = world.FindComponent<game::DWGDestroyer>();
        if (blast) blast->transform().SetPosition({0, 0.7f, 14});
        if (blast) blast->ExplodeForce();
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) Frame(world, *window);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Bench bench;
    benchmark::RegisterBenchmark("BM_Level6WallStanding", [&](benchmark::State& state) { BM_Level6WallStanding(state, bench); })
        ->Arg(0)
        ->Arg(1)
        ->ArgNames({"panel"})
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("BM_Level6AfterTheBlast", [&](benchmark::State& state) { BM_Level6AfterTheBlast(state, bench); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
