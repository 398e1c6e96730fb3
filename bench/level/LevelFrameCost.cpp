// What one frame of a level costs the software renderer, in a form a shared machine cannot
// blur: run under callgrind, only the frames after the first second are counted, so the
// instructions it reports are the work of a frame, whatever else the machine is doing.
//   valgrind --tool=callgrind --instr-atstart=no level_frame_cost LEVEL [FRAMES [PICTURE [low]]]
// with LP_NUM_THREADS=0, so that the drawing runs on the counted thread. Run on its own, it
// prints the frames' times (and saves the last frame as PICTURE). The scene is drawn at full
// resolution, or with "low" at the lowest scale of dynamic resolution.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#endif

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

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 1;
    const int frames = std::max(1, argc > 2 ? std::atoi(argv[2]) : 2);
    engine::World world;
    bench_support::BenchWindow bench(world);
    std::string whyNot;
    engine::GameWindow* window = bench.Open(whyNot);
    if (!window) {
        std::fprintf(stderr, "level_frame_cost: %s\n", whyNot.c_str());
        return 1;
    }
    engine::Log::EnableConsole(false);
    world.Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    content::RegisterScenes(world, content::LevelData::LoadDefault(world));
    content::CreatePersistentObjects(world);
    // Counted at a fixed scale: full unless "low" is asked (the lowest, 0.6).
    window->SetQuality(argc > 4 && std::string(argv[4]) == "low" ? engine::DrawQuality::Low : engine::DrawQuality::High);
    world.Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(world, level);
    world.Part<engine::Scenes>().LoadNow("gameplay");
    auto frame = [&] {
        window->PollEvents();
        world.Frame(1.0f / 60.0f);
        glFinish();
    };
    // The first second: the level settles and its buttons pop in.
    for (int i = 0; i < 60; ++i) frame();
    std::vector<double> times;
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS;
    std::sort(times.begin(), times.end());
    std::printf("level %d: %d frames, fastest %.1f ms, median %.1f ms, %d draw calls, %d triangles\n", level, frames,
                times.front(), times[times.size() / 2], window->renderer().Stats().drawCalls,
                window->renderer().Stats().triangles);
    if (argc > 3) window->SaveScreenshot(argv[3]);
    return 0;
}
