// Frame time of a construction site at 1280 x 720 under Xvfb with Mesa's software renderer:
// a brick wall of a few hundred boxes, machines of simple shapes, terrain, smoke, and a full
// screen of UI (pictures and texts in Chinese and English).
//   render_bench [--picture FILE] [benchmark flags]   saves one frame of the scene as a PNG
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "bench/support/BenchWindow.h"

namespace {

using engine::SceneObject;
using engine::World;

// The position and scale are local to the parent, so a part given under the bulldozer's transform
// follows its place and turn. Rotation is left alone; a caller that needs one sets it on the
// returned object.
SceneObject& Shape(World& w, const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at, glm::vec3 scale,
                   glm::vec4 color, engine::Transform* parent = nullptr) {
    SceneObject& o = w.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), color);
    return o;
}

// Only adds to the world and never clears it, so a second call without ClearScene in between would
// stack two sites. The sample count must be above 1, because the bump spacing divides by n - 1.
void BuildSite(World& w, int wallColumns, int wallRows, int terrainSamples = 129) {
    SceneObject& cam = w.CreateObject("Camera");
    cam.transform().SetPosition({-9, 6, -14});
    cam.transform().LookAt({1, 1.5f, 2});
    cam.AddComponent<engine::Camera>()->fieldOfView = 55;
    SceneObject& sun = w.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<engine::Light>();

    const int n = terrainSamples;
    auto ground = std::make_shared<engine::TerrainData>(n, n, glm::vec3(64, 6, 64), 64, 64, 2);
    engine::HeightBlock bump(n, n);
    engine::WeightBlock dug(8, 8, 2);
    // The same bumps over the same 64 m whatever the resolution.
    const float perSample = 128.0f / static_cast<float>(n - 1);
    // At 129 samples perSample is 1, at 257 it is 0.5 and at 2049 it is 0.0625, so c * perSample
    // runs from 0 to 128 in each case. The added 0.02 lifts the waves to between 0 and 0.04, which
    // keeps heights from going negative.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            bump.At(r, c) = 0.02f * std::sin(static_cast<float>(c) * perSample * 0.15f) *
                                std::cos(static_cast<float>(r) * perSample * 0.1f) + 0.02f;
        }
    }
    // Full weight for the second layer on an 8 × 8 patch. Its size and place are fixed numbers, so
    // they do not change with the height resolution.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) dug.At(r, c, 1) = 1.0f;
    }
    ground->WriteHeights(0, 0, bump);
    ground->WriteLayerWeights(25, 30, dug);
    SceneObject& terrain = w.CreateObject("Terrain");
    terrain.transform().SetPosition({-32, -0.3f, -32});
    terrain.AddComponent<engine::Terrain>(ground);

    // The wall: one mesh per brick, as the wall builder makes them.
    auto brick = engine::Mesh::MakeBox({0.9f, 0.4f, 0.45f});
    // Mesh and material are made once and handed to every brick, while each brick still gets its
    // own object and renderer.
    auto brickRed = engine::Material::Make({0.72f, 0.30f, 0.22f, 1});
    for (int row = 0; row < wallRows; ++row) {
        for (int col = 0; col < wallColumns; ++col) {
            SceneObject& b = w.CreateObject("Brick");
            // Odd rows move by half of the 0.92 column pitch, so that the joints of neighbouring
            // rows do not line up.
            float shift = row % 2 == 0 ? 0.0f : 0.46f;
            // The pitch is 0.02 more than the brick in both directions, which leaves a thin gap.
            // The lowest centre, 0.2, is half a brick's height, so the wall stands on y = 0; with
            // 15 rows the top centre is at 0.2 + 14 × 0.42 = 6.08.
            b.transform().SetPosition({static_cast<float>(col) * 0.92f - 8 + shift, 0.2f + static_cast<float>(row) * 0.42f, 6});
            b.AddComponent<engine::MeshRenderer>(brick, brickRed);
        }
    }

    // A bulldozer: body, cab, blade, tracks, exhaust with smoke and brake lights.
    glm::vec4 yellow(0.95f, 0.72f, 0.10f, 1);
    glm::vec4 dark(0.15f, 0.15f, 0.15f, 1);
    SceneObject& dozer = w.CreateObject("Bulldozer");
    dozer.transform().SetPosition({-2, 0, -2});
    dozer.transform().SetEulerAngles({0, 20, 0});
    engine::Transform* d = &dozer.transform();
    Shape(w, "Body", engine::Mesh::Box(), {0, 1.0f, 0}, {2.2f, 1.0f, 3.2f}, yellow, d);
    Shape(w, "Cab", engine::Mesh::Box(), {0, 2.0f, -0.5f}, {1.6f, 1.1f, 1.4f}, yellow, d);
    // The cab's front face is at -0.5 + 0.7 = 0.2 and the pane reaches from 0.21 to 0.23, so it
    // floats just ahead of the cab instead of sharing its surface. Its alpha of 0.7 makes it the
    // see-through part.
    Shape(w, "Window", engine::Mesh::Box(), {0, 2.1f, 0.22f}, {1.4f, 0.7f, 0.02f}, {0.3f, 0.45f, 0.6f, 0.7f}, d);
    Shape(w, "Blade", engine::Mesh::Box(), {0, 0.6f, 2.1f}, {3.0f, 1.0f, 0.2f}, yellow * 0.85f, d);
    for (float side : {-1.25f, 1.25f}) {
        Shape(w, "Track", engine::Mesh::Box(), {side, 0.45f, 0}, {0.5f, 0.9f, 3.4f}, dark, d);
        for (float z : {-1.3f, 0.0f, 1.3f}) {
            SceneObject& wheel = Shape(w, "Roller", engine::Mesh::Cylinder(), {side, 0.45f, z}, {0.8f, 0.55f, 0.8f}, {0.3f, 0.3f, 0.3f, 1}, d);
            // The quarter turn about z lays the cylinder's axis along x, across the track. It
            // comes after Shape, which sets no rotation.
            wheel.transform().SetLocalEulerAngles({0, 0, 90});
        }
        SceneObject& lamp = w.CreateObject("BrakeLight", d);
        // Lamps sit at x = ±1.0, just behind the body's rear face at z = -1.6. Each is a point
        // light of its own, so the site is lit by two more lights besides the sun.
        lamp.transform().SetLocalPosition({side * 0.8f, 1.2f, -1.65f});
        auto* light = lamp.AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->color = {1, 0.1f, 0.05f};
        light->intensity = 8;
    }
    Shape(w, "Exhaust", engine::Mesh::Cylinder(), {0.7f, 2.1f, 0.9f}, {0.15f, 0.8f, 0.15f}, dark, d);
    SceneObject& smoke = w.CreateObject("Smoke", d);
    smoke.transform().SetLocalPosition({0.7f, 2.6f, 0.9f});
    auto* e = smoke.AddComponent<engine::ParticleEmitter>();
    e->emissionRate = 25;
    e->startColor = {0.35f, 0.35f, 0.35f, 0.6f};
    // Negative, so the smoke drifts up instead of falling.
    e->gravity = -0.05f;
    e->startSize = 0.3f;
    e->endSize = 1.2f;
}

// The anchors are fractions of the parent's rectangle, and with a size of zero the panel fills
// exactly the span between them. Nested panels therefore multiply: a track from 0.5 to 0.92 in a
// panel from 0.05 to 0.47 covers 0.26 to about 0.436 of the canvas width.
engine::Picture& Panel(SceneObject& parent, glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    SceneObject& o = parent.world().CreateObject("Panel", &parent.transform());
    auto& rt = engine::UiRect::Of(o);
    rt.anchorMin = lo;
    rt.anchorMax = hi;
    rt.size = glm::vec2(0);
    auto* p = o.AddComponent<engine::Picture>();
    p->color = color;
    return *p;
}

// Laid out by anchors alone, in the same way as Panel.
void Label(SceneObject& parent, glm::vec2 lo, glm::vec2 hi, const char* text, int size) {
    SceneObject& o = parent.world().CreateObject("Label", &parent.transform());
    auto& rt = engine::UiRect::Of(o);
    rt.anchorMin = lo;
    rt.anchorMax = hi;
    rt.size = glm::vec2(0);
    auto* l = o.AddComponent<engine::TextLabel>();
    l->text = text;
    l->fontSize = size;
}

// Two settings panels, one in Chinese and one in English, and the driving controls.
void BuildUi(World& w) {
    SceneObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    struct Texts {
        const char* title;
        const char* rows[3];
        const char* button;
    };
    const Texts languages[] = {{"设置", {"音乐", "音效", "客服邮箱:"}, "确定"}, {"Settings", {"Music", "Sound", "Email:"}, "OK"}};
    for (int i = 0; i < 2; ++i) {
        // The panels span 0.05 to 0.47 and 0.52 to 0.94 of the width.
        float x0 = 0.05f + 0.47f * static_cast<float>(i);
        SceneObject& panel = Panel(canvas, {x0, 0.35f}, {x0 + 0.42f, 0.92f}, {0.1f, 0.2f, 0.35f, 0.85f}).sceneObject();
        Label(panel, {0, 0.82f}, {1, 1}, languages[i].title, 40);
        for (int r = 0; r < 3; ++r) {
            // Rows start at 0.6, 0.42 and 0.24 and are 0.15 high, which keeps them clear of the
            // title from 0.82 up and the button that ends at 0.13.
            float y = 0.6f - 0.18f * static_cast<float>(r);
            Label(panel, {0.05f, y}, {0.45f, y + 0.15f}, languages[i].rows[r], 30);
            auto& track = Panel(panel, {0.5f, y + 0.05f}, {0.92f, y + 0.1f}, {0.3f, 0.3f, 0.3f, 1});
            // The bar covers its whole track, and the fill amount decides how much of it shows:
            // 0.3, 0.6 and 0.9 down the rows.
            auto& fill = Panel(track.sceneObject(), {0, 0}, {1, 1}, {0.95f, 0.72f, 0.1f, 1});
            fill.fillShape = engine::PictureFill::Horizontal;
            fill.fill = 0.3f + 0.3f * static_cast<float>(r);
        }
        auto& button = Panel(panel, {0.3f, 0.03f}, {0.7f, 0.13f}, {0.2f, 0.6f, 0.25f, 1});
        Label(button.sceneObject(), {0, 0}, {1, 1}, languages[i].button, 30);
    }
    const char* arrows[] = {"◀", "▶", "▲", "▼", "刹车"};
    for (int i = 0; i < 5; ++i) {
        // Five buttons 0.07 wide at a pitch of 0.09; the last ends at 0.47, well short of the
        // gauge at 0.8.
        float x0 = 0.04f + 0.09f * static_cast<float>(i);
        auto& b = Panel(canvas, {x0, 0.04f}, {x0 + 0.07f, 0.16f}, {1, 1, 1, 0.35f});
        Label(b.sceneObject(), {0, 0}, {1, 1}, arrows[i], 34);
    }
    auto& gauge = Panel(canvas, {0.8f, 0.05f}, {0.95f, 0.3f}, {0.95f, 0.3f, 0.1f, 0.8f});
    gauge.fillShape = engine::PictureFill::Radial;
    gauge.fill = 0.7f;
}

// The program's world and the window that draws it.
struct Bench {
    // Must be declared before the window, which is built from a reference to it; members are
    // destroyed in reverse, so the window goes first.
    World world;
    bench_support::BenchWindow window{world};
};

// terrainSamples 0: the 129² site with a wall of range(0) columns; otherwise 20 columns on that terrain.
void RunFrames(benchmark::State& state, Bench& bench, bool withUi, int terrainSamples = 0) {
    // The library may call this several times for one case while it looks for an iteration count,
    // so each call builds its scene anew in the shared world and window.
    std::string whyNot;
    engine::GameWindow* window = bench.window.Open(whyNot);
    if (!window) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    World& world = bench.world;
    // Clearing, not resetting: a reset would also drop the window's drawing step.
    world.ClearScene();
    int columns = terrainSamples == 0 ? static_cast<int>(state.range(0)) : 20;
    BuildSite(world, columns, 15, terrainSamples == 0 ? 129 : terrainSamples);
    if (withUi) BuildUi(world);
    // Work done only on the first frames of a new scene falls here, outside the timed loop.
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        window->PollEvents();
        // A fixed time step, so the simulated time per frame does not depend on how fast the
        // machine draws.
        world.Frame(1.0f / 60.0f);
        glFinish();  // count the drawing, not just handing it to the driver
    }
    const auto& stats = window->renderer().Stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // Counts the wall's bricks only, 300 for 20 columns and 600 for 40; the bulldozer's boxes are
    // left out.
    state.counters["boxes"] = columns * 15;
    world.ClearScene();
}

void Register(Bench& bench) {
    // The lambdas hold the bench by reference, so it has to outlive RunSpecifiedBenchmarks.
    benchmark::RegisterBenchmark("BM_WallAndUi", [&bench](benchmark::State& state) { RunFrames(state, bench, true); })
        ->Arg(20)
        ->Arg(40)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    // The same site as BM_WallAndUi with 20 columns, so the difference between the two is the cost
    // of the UI.
    benchmark::RegisterBenchmark("BM_WallOnly", [&bench](benchmark::State& state) { RunFrames(state, bench, false); })
        ->Arg(20)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    // The site with its wall of 300 bricks on terrains of 129² to 2049² samples over the same ground.
    benchmark::RegisterBenchmark("BM_TerrainResolution",
                                 [&bench](benchmark::State& state) {
                                     // Here the argument is the sample count, not the columns. At
                                     // 129 the scene equals that of BM_WallOnly.
                                     RunFrames(state, bench, false, static_cast<int>(state.range(0)));
                                 })
        ->Arg(129)
        ->Arg(257)
        ->Arg(1025)
        ->Arg(2049)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

// Returns the process's exit code: 0 once the picture is saved, 1 if no window opens or the saving
// fails.
int SavePicture(Bench& bench, const char* path) {
    std::string whyNot;
    engine::GameWindow* window = bench.window.Open(whyNot);
    if (!window) {
        std::fprintf(stderr, "cannot draw: %s\n", whyNot.c_str());
        return 1;
    }
    BuildSite(bench.world, 20, 15);
    BuildUi(bench.world);
    // One second of game time, enough for the emitter to give off about 25 puffs before the
    // picture is taken.
    for (int i = 0; i < 60; ++i) {
        window->PollEvents();
        bench.world.Frame(1.0f / 60.0f);
    }
    bool ok = window->SaveScreenshot(path);
    bench.world.ClearScene();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Bench bench;
    int result = 0;
    // Recognised only as the first argument and with a file after it; anything else goes on to the
    // benchmark library.
    if (argc >= 3 && std::strcmp(argv[1], "--picture") == 0) {
        result = SavePicture(bench, argv[2]);
    } else {
        Register(bench);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return result;
}
