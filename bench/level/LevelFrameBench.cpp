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

// The window, and the scenes registered once for it.
engine::GameWindow* Open(std::string& whyNot) {
    static bool registered = false;
    engine::GameWindow* window = bench_support::BenchWindow(whyNot);
    if (!window || registered) return window;
    engine::Log::EnableConsole(false);
    engine::World::Get().Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    content::RegisterScenes(engine::World::Get(), content::LevelData::LoadDefault());
    content::CreatePersistentObjects(engine::World::Get());
    registered = true;
    return window;
}

void Frame(engine::GameWindow& window) {
    window.PollEvents();
    engine::World::Get().Frame(1.0f / 60.0f);
    glFinish();  // count the drawing, not just handing it over
}

void StartLevel6(engine::GameWindow& window) {
    game::SetPlayLevel(engine::World::Get(), 6);
    engine::World::Get().Part<engine::Scenes>().LoadNow("gameplay");
    for (int i = 0; i < 30; ++i) Frame(window);
}

void BM_Level6WallStanding(benchmark::State& state) {
    std::string whyNot;
    engine::GameWindow* window = Open(whyNot);
    if (!window) return state.SkipWithError(whyNot.c_str());
    StartLevel6(*window);
    if (state.range(0) == 1) engine::World::Get().Part<game::UIManager>().ShowPanel<game::LostPanel>();
    for (int i = 0; i < 30; ++i) Frame(*window);
    for (auto _ : state) Frame(*window);
    state.counters["draw_calls"] = window->renderer().Stats().drawCalls;
}
BENCHMARK(BM_Level6WallStanding)->Arg(0)->Arg(1)->ArgNames({"panel"})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every frame of the first second after the blast, the bricks falling and rolling.
void BM_Level6AfterTheBlast(benchmark::State& state) {
    std::string whyNot;
    engine::GameWindow* window = Open(whyNot);
    if (!window) return state.SkipWithError(whyNot.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel6(*window);
        auto* blast = engine::World::Get().FindComponent<game::DWGDestroyer>();
        if (blast) blast->transform().SetPosition({0, 0.7f, 14});
        if (blast) blast->ExplodeForce();
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) Frame(*window);
    }
}
BENCHMARK(BM_Level6AfterTheBlast)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
