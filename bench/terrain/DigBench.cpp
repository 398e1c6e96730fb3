// One frame of digging as the game runs it: the crater pressed into the heights (the terrain
// collider refreshed under it) and the dug sand painted into the weights, with a 64 × 64
// brush, on maps of 257² and 2049² samples.
#include <memory>

#include <benchmark/benchmark.h>

#include "machines/ExcavatorDiging.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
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

struct Site {
    game::Digg* digg = nullptr;
    game::TextureChanger* paint = nullptr;
    float size = 0;
    explicit Site(int samples) {
        engine::World::Get().Reset();
        size = static_cast<float>(samples - 1);  // a metre between height samples
        int weights = samples - 1;
        auto data = std::make_shared<engine::TerrainData>(samples, samples, glm::vec3(size, 20, size), weights, weights, 3);
        data->SetHeights(0, 0, engine::HeightBlock(samples, samples, 0.5f));
        auto& ground = engine::World::Get().CreateObject("Terrain");
        ground.tag = "terrain";
        ground.AddComponent<engine::Terrain>(data);
        ground.AddComponent<engine::TerrainCollider>();
        digg = ground.AddComponent<game::Digg>();
        digg->DepthofDigg = 0.0001f;
        digg->DiggTexture = Brush();
        paint = ground.AddComponent<game::TextureChanger>();
        paint->tex = Brush();
        engine::World::Get().Frame(1.0f / 60.0f);  // starts the components, saves the maps
        game::ExcavatorDiging::isdigg = true;
    }
    ~Site() {
        game::ExcavatorDiging::isdigg = false;
        engine::World::Get().Reset();
    }
    // Wanders over the middle of the map so no two frames dig the same warm spot.
    void Move(int n) {
        float x = size * (0.3f + 0.4f * static_cast<float>((n * 37) % 100) / 100.0f);
        float z = size * (0.3f + 0.4f * static_cast<float>((n * 61) % 100) / 100.0f);
        game::ExcavatorDiging::hitPoint = {x, 0, z};
    }
};

void DigFrame(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        site.Move(n++);
        site.digg->Update();
        site.paint->Update();
        engine::TerrainData& data = engine::Terrain::Active()->terrainData();
        if (n % 32 == 0) {
            data.TakeDirtyHeights();
            data.TakeDirtyWeights();
        }
    }
}

}  // namespace

BENCHMARK(DigFrame)->Arg(257)->Arg(2049)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
