// One frame of digging as the game runs it: the crater pressed into the heights (the terrain
// collider refreshed under it), the dug sand painted into the weights, and both blocks sent to
// the GPU as the terrain drawer sends them (under Xvfb: Mesa's software renderer), with a
// 64 × 64 brush, on maps of 257² and 2049² samples. At the end it checks the large map costs at
// most 1.2× the small one.
//   dig_bench [benchmark flags]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/support/BenchWindow.h"
#include "machines/ExcavatorDiging.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/TerrainDrawer.h"
#include "platform/render/TextureCache.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "terrain/Digg.h"
#include "terrain/TextureChanger.h"

namespace {

std::shared_ptr<engine::Image> Brush() {
    auto image = std::make_shared<engine::Image>();
    image->width = 64;
    image->height = 64;
    image->rgba.assign(64 * 64 * 4, 255);
    for (size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = static_cast<uint8_t>((i / 4) % 200 + 40);
    return image;
}

// The program's world, reset to a site for one case and reset again after it (the window of
// the upload cases lives in the same world).
struct Site {
    engine::World& world;
    game::Digg* digg = nullptr;
    game::TextureChanger* paint = nullptr;
    float size = 0;
    Site(engine::World& world, int samples) : world(world) {
        world.Reset();
        size = static_cast<float>(samples - 1);  // a metre between height samples
        int weights = samples - 1;
        auto data = std::make_shared<engine::TerrainData>(samples, samples, glm::vec3(size, 20, size), weights, weights, 3);
        data->WriteHeights(0, 0, engine::HeightBlock(samples, samples, 0.5f));
        auto& ground = world.CreateObject("Terrain");
        ground.tag = "terrain";
        ground.AddComponent<engine::Terrain>(data);
        ground.AddComponent<engine::TerrainCollider>();
        digg = ground.AddComponent<game::Digg>();
        digg->DepthofDigg = 0.0001f;
        digg->DiggTexture = Brush();
        paint = ground.AddComponent<game::TextureChanger>();
        paint->tex = Brush();
        world.Frame(1.0f / 60.0f);  // starts the components, saves the maps
        world.Part<game::BucketState>().isdigg = true;
    }
    ~Site() { world.Reset(); }
    // Wandering: jumps over the middle of the map so no two frames dig the same warm spot
    // (the worst case: every block cold in the caches). Dragging: the bucket drawn along a
    // slow circle, half a metre a frame, as it digs in the game.
    void Move(int n, bool wander) {
        float x, z;
        if (wander) {
            x = size * (0.3f + 0.4f * static_cast<float>((n * 37) % 100) / 100.0f);
            z = size * (0.3f + 0.4f * static_cast<float>((n * 61) % 100) / 100.0f);
        } else {
            float a = static_cast<float>(n % 2000) * 0.5f / 40.0f;  // 0.5 m a frame on a 40-m circle
            x = size * 0.5f + 40.0f * std::cos(a);
            z = size * 0.5f + 40.0f * std::sin(a);
        }
        world.Part<game::BucketState>().hitPoint = {x, 0, z};
    }
};

// The GPU side: the bench window's context, opened for the first case that uploads, and a
// terrain drawer of its own.
struct Gpu {
    bench_support::BenchWindow window;
    engine::Resources pictures;  // none registered: the bench draws no layer pictures
    std::unique_ptr<engine::TextureCache> textures;
    std::unique_ptr<engine::TerrainDrawer> drawer;  // released before the window's context
    std::string whyNot;
    explicit Gpu(engine::World& world) : window(world) {}
    bool Open() {
        if (!drawer && whyNot.empty() && window.Open(whyNot)) {
            textures = std::make_unique<engine::TextureCache>(pictures);
            drawer = std::make_unique<engine::TerrainDrawer>(*textures);
        }
        return drawer != nullptr;
    }
};

// The same frame without the upload, to tell the two halves apart.
void DigFrameNoUpload(benchmark::State& state, engine::World& world) {
    Site site(world, static_cast<int>(state.range(0)));
    engine::TerrainData& data = world.Part<engine::Terrains>().Active()->terrainData();
    int n = 0;
    for (auto _ : state) {
        site.Move(n++, state.range(1) == 0);
        site.digg->Update();
        site.paint->Update();
        if (n % 32 == 0) {
            data.TakeDirtyHeights();
            data.TakeDirtyWeights();
        }
    }
}

void DigFrame(benchmark::State& state, engine::World& world, Gpu& gpu) {
    if (!gpu.Open()) {
        state.SkipWithError(("no GPU to upload to: " + gpu.whyNot).c_str());
        return;
    }
    Site site(world, static_cast<int>(state.range(0)));
    const auto& data = world.Part<engine::Terrains>().Active()->SharedData();
    gpu.drawer->Upload(data);  // the whole map once, as the first drawn frame does
    glFinish();
    int n = 0;
    for (auto _ : state) {
        site.Move(n++, state.range(1) == 0);
        site.digg->Update();
        site.paint->Update();
        gpu.drawer->Upload(data);
        glFinish();  // the upload done, not only queued
    }
}

// Keeps the figures to compare the two map sizes once every run has reported.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> times;  // real time per repetition, in the reported unit
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
            // With only the aggregates reported, the median stands for the repetitions.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medians[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of the repetitions, or below 0 when the case did not run.
    double Median(const std::string& name) {
        if (auto m = medians.find(name); m != medians.end()) return m->second;
        auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return -1.0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::World world;
    Gpu gpu(world);
    // Arguments: map samples a side; 0 wandering, 1 dragging.
    benchmark::RegisterBenchmark("DigFrameNoUpload", [&](benchmark::State& state) { DigFrameNoUpload(state, world); })
        ->ArgsProduct({{257, 2049}, {0, 1}})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DigFrame", [&](benchmark::State& state) { DigFrame(state, world, gpu); })
        ->ArgsProduct({{257, 2049}, {0, 1}})
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failed = 0;
    for (const char* how : {"1", "0"}) {
        double small = reporter.Median(std::string("DigFrame/257/") + how);
        double large = reporter.Median(std::string("DigFrame/2049/") + how);
        if (small <= 0.0 || large <= 0.0) continue;
        double ratio = large / small;
        bool fast = small <= 100.0 && large <= 100.0;
        bool dragging = how[0] == '1';
        std::printf("%s: one dig frame (median) %.1f us on 257^2, %.1f us on 2049^2 (aim 100 us): %s; "
                    "2049^2 / 257^2 = %.2f (at most 1.2): %s\n",
                    dragging ? "dragging" : "wandering (cold caches)", small, large, fast ? "ok" : "TOO SLOW", ratio,
                    ratio <= 1.2 ? "ok" : "TOO HIGH");
        // The game drags its bucket; the wandering case is shown for what the caches cost.
        if (dragging) failed = (fast && ratio <= 1.2) ? 0 : 1;
    }
    benchmark::Shutdown();
    return failed;
}
