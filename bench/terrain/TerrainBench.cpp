// Digging cost against map size (a 64 × 64 block written, collider refresh included) and
// ray casts against the terrain.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"

namespace {

// A fresh world of its own with one flat terrain and its collider.
struct Scene {
    engine::World world;
    std::shared_ptr<engine::TerrainData> data;
    explicit Scene(int samples) {
        float size = static_cast<float>(samples - 1);  // a metre between samples
        data = std::make_shared<engine::TerrainData>(samples, samples, glm::vec3(size, 50, size));
        data->WriteHeights(0, 0, engine::HeightBlock(samples, samples, 0.5f));
        auto& o = world.CreateObject("Terrain");
        o.AddComponent<engine::Terrain>(data);
        o.AddComponent<engine::TerrainCollider>();
        engine::RaycastHit hit;
        world.Part<engine::Physics>().Raycast({1, 100, 1}, {0, -1, 0}, hit);  // builds the collider
        data->TakeDirtyHeights();
    }
};

void BlockWrite(benchmark::State& state) {
    int samples = static_cast<int>(state.range(0));
    Scene scene(samples);
    engine::HeightBlock block(64, 64);
    int n = 0;
    for (auto _ : state) {
        // Wander over the map so the writes do not hit one warm spot.
        int x = (n * 97) % (samples - 64);
        int z = (n * 61) % (samples - 64);
        float depth = 0.4f + 0.001f * static_cast<float>(n % 100);
        for (float& v : block.values) v = depth;
        scene.data->WriteHeights(x, z, block);
        ++n;
        if (n % 64 == 0) scene.data->TakeDirtyHeights();
    }
    state.SetItemsProcessed(state.iterations());
}

void Raycast(benchmark::State& state) {
    Scene scene(1025);
    engine::RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        float x = static_cast<float>((n * 37) % 1000) + 10.5f;
        float z = static_cast<float>((n * 53) % 1000) + 10.5f;
        benchmark::DoNotOptimize(scene.world.Part<engine::Physics>().Raycast({x, 100, z}, {0, -1, 0}, hit));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BlockWrite)->Arg(257)->Arg(513)->Arg(1025)->Arg(2049)->Unit(benchmark::kMicrosecond);
BENCHMARK(Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
