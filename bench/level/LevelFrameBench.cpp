// Frame time of a real level at 1280 x 720 under Xvfb with Mesa's software renderer: level 6
// (its wall of 28 bricks standing, the bulldozer, the terrain, the whole HUD), and the same
// with the lose panel open over it; then the first second after the wall is blasted loose.
#include <memory>
#include <string>

#include <SDL.h>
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
#include "tests/render/VirtualDisplay.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"

namespace {

struct Session {
    std::unique_ptr<testing_support::VirtualDisplay> display;
    std::unique_ptr<engine::GameWindow> window;
};

Session& Shared() {
    static Session session;
    return session;
}

bool Open(std::string& whyNot) {
    Session& s = Shared();
    if (s.window) return true;
    engine::Log::EnableConsole(false);
    s.display = testing_support::VirtualDisplay::Start(whyNot, 1280, 720);
    if (!s.display) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    engine::GameWindowSettings settings;
    settings.window.hidden = true;
    settings.window.vsync = false;
    s.window = engine::GameWindow::Open(settings);
    if (!s.window) {
        whyNot = "no GL 3.3 core window";
        return false;
    }
    engine::Audio::Open(engine::AudioOutput::Silent);
    content::RegisterScenes(content::LevelData::LoadDefault());
    content::CreatePersistentObjects();
    return true;
}

void Frame() {
    Shared().window->PollEvents();
    engine::World::Get().Frame(1.0f / 60.0f);
    glFinish();  // count the drawing, not just handing it over
}

void StartLevel6() {
    game::SetPlayLevel(6);
    engine::SceneManager::LoadNow("gameplay");
    for (int i = 0; i < 30; ++i) Frame();
}

void BM_Level6WallStanding(benchmark::State& state) {
    std::string whyNot;
    if (!Open(whyNot)) return state.SkipWithError(whyNot.c_str());
    StartLevel6();
    if (state.range(0) == 1) game::UIManager::Instance().ShowPanel<game::LostPanel>();
    for (int i = 0; i < 30; ++i) Frame();
    for (auto _ : state) Frame();
    state.counters["draw_calls"] = Shared().window->renderer().Stats().drawCalls;
}
BENCHMARK(BM_Level6WallStanding)->Arg(0)->Arg(1)->ArgNames({"panel"})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every frame of the first second after the blast, the bricks falling and rolling.
void BM_Level6AfterTheBlast(benchmark::State& state) {
    std::string whyNot;
    if (!Open(whyNot)) return state.SkipWithError(whyNot.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel6();
        auto* blast = engine::World::Get().FindComponent<game::DWGDestroyer>();
        if (blast) blast->transform().SetPosition({0, 0.7f, 14});
        if (blast) blast->ExplodeForce();
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) Frame();
    }
}
BENCHMARK(BM_Level6AfterTheBlast)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
