// Frame-loop overhead: one frame with N components whose Update does nothing.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

class Idle : public engine::Component {
public:
    void Update() override {}
};

void FrameWithIdleComponents(benchmark::State& state) {
    engine::Log::EnableConsole(false);
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("idle").AddComponent<Idle>();
    world.Frame(1.0f / 60.0f);  // the first frame runs every OnStart
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithIdleComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
