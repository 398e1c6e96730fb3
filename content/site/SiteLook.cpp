/*
 * Dresses the site in independent steps: ground textures and their weights, collision layers,
 * falling-brick effects, sky, machine shadows and props. The ground rests on one hashed noise
 * function, used both to paint the tiling pictures and to scatter patches over the map, so the
 * same site comes out the same each time. DressGround needs an object that already has a Terrain.
 * Props get their colliders here, in sizes written beside their placement; cones differ in also
 * getting a rigid body.
 */
#include "SiteLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/models/MachineModel.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "terrain/DWGColliderEnabler.h"
#include "terrain/DebrisEffects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/Image.h"
#include "platform/render/Sky.h"
#include "platform/render/TerrainLayers.h"
#include "platform/terrain/Terrain.h"

namespace content {

namespace {

// Smooth value noise on a lattice that repeats every `period` cells, so textures tile.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic makes the multiplications wrap on overflow, which would be undefined for
    // signed integers; negative coordinates convert cleanly too.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits divided by 65535 give a value from 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(float x, float y, int period, int seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // The remainder of a negative number is negative in C++, so the period is added and the
    // remainder taken again: with period 4, cell −1 becomes 3. World positions west or south of
    // the origin depend on this.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    auto at = [&](int dx, int dy) { return Hash(wrap(x0 + dx), wrap(y0 + dy), seed); };
    // Smoothstep weights have zero slope at both ends, so neighbouring cells join without visible
    // creases.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// Three octaves, 0..1.
float Cloudy(float u, float v, int seed) {
    // Each octave's frequency equals its period, so u = 1 lands on the same lattice points as u =
    // 0 and the picture tiles. The shares 0.5, 0.3 and 0.2 add up to 1, which keeps the sum within
    // 0..1.
    return (Noise(u * 4, v * 4, 4, seed) * 0.5f + Noise(u * 8, v * 8, 8, seed + 1) * 0.3f +
            Noise(u * 16, v * 16, 16, seed + 2) * 0.2f);
}

struct GroundLook {
    const char* path;
    glm::vec3 light;
    glm::vec3 dark;
    float speckle;  // share of single dark or light grains (gravel)
    int seed;
    float tile;     // metres per repeat
};

constexpr int kLookCount = 4;
const GroundLook kLooks[kLookCount] = {
    {"Textures/Dirt", {0.66f, 0.53f, 0.38f}, {0.47f, 0.36f, 0.25f}, 0.04f, 11, 9.0f},
    {"Textures/DugSand", {0.88f, 0.74f, 0.50f}, {0.70f, 0.55f, 0.34f}, 0.02f, 23, 5.0f},
    {"Textures/Gravel", {0.56f, 0.54f, 0.50f}, {0.34f, 0.33f, 0.32f}, 0.35f, 37, 3.0f},
    {"Textures/DryGrass", {0.60f, 0.60f, 0.34f}, {0.38f, 0.42f, 0.22f}, 0.15f, 41, 6.0f},
};

std::shared_ptr<engine::Image> GroundPicture(const GroundLook& look) {
    constexpr int kSize = 128;
    auto image = std::make_shared<engine::Image>();
    image->width = kSize;
    image->height = kSize;
    image->rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            float t = Cloudy(u, v, look.seed);
            float grain = Hash(x, y, look.seed + 7);
            // Speckle is split evenly between dark and light grains: at 0.35, hashes under 0.175
            // darken the pixel and those over 0.825 lighten it. The hash is taken per pixel,
            // without smoothing, so grains stay single.
            if (grain < look.speckle * 0.5f) t *= 0.55f;
            if (grain > 1.0f - look.speckle * 0.5f) t = std::min(1.0f, t + 0.35f);
            glm::vec3 c = glm::mix(look.dark, look.light, t);
            uint8_t* p = &image->rgba[static_cast<size_t>(y * kSize + x) * 4];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    }
    return image;
}

// Distance from p to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping t keeps the nearest point between the two ends, so roads get rounded ends. The
    // small floor on the divisor avoids dividing by zero when both ends coincide.
    float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

// Haul roads from the start pad to where the levels send the machines.
const glm::vec2 kRoads[][2] = {{{0, -6}, {0, 55}}, {{0, -6}, {40, -40}}, {{-30, 0}, {0, 0}}};

}  // namespace

void DressGround(engine::SceneObject& ground) {
    auto* terrain = ground.GetComponent<engine::Terrain>();
    if (!terrain) return;
    auto* layers = ground.AddComponent<engine::TerrainLayers>();
    engine::Resources& resources = ground.world().resources();
    for (const GroundLook& look : kLooks) {
        // Stops at the number of weight layers the terrain has, so no texture is added without a
        // weight to show it. The order of kLooks therefore fixes what each weight index means.
        if (layers->layers.size() >= static_cast<size_t>(terrain->terrainData().WeightLayers())) break;
        // Painting happens when nothing loads under this path; a picture already there is kept.
        if (!resources.Load<engine::Image>(look.path)) resources.Register<engine::Image>(look.path, GroundPicture(look));
        layers->layers.push_back({glm::vec4(1.0f), look.path, look.tile});
    }
    engine::TerrainData& data = terrain->terrainData();
    int w = data.WeightMapWidth(), h = data.WeightMapHeight(), n = data.WeightLayers();
    glm::vec3 size = data.Size();
    glm::vec3 corner = ground.transform().Position();
    engine::WeightBlock block(w, h, n, 0.0f);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            // The sample's place on the ground, in world x and z.
            glm::vec2 p{corner.x + (static_cast<float>(column) + 0.5f) / static_cast<float>(w) * size.x,
                        corner.z + (static_cast<float>(row) + 0.5f) / static_cast<float>(h) * size.z};
            float weights[kLookCount] = {1.0f, 0.0f, 0.0f, 0.0f};
            // Noise cells are 14 metres wide. Sand starts where the noise passes 0.62 and is
            // capped at 0.8, so some dirt shows through: a value of 0.72 gives 0.4.
            float patch = Noise(p.x / 14.0f, p.y / 14.0f, 64, 5);
            weights[1] = std::clamp((patch - 0.62f) * 4.0f, 0.0f, 0.8f);  // old spoil heaps
            float road = 1e9f;
            for (const auto& r : kRoads) road = std::min(road, ToSegment(p, r[0], r[1]));
            // Taking 6 off the distance from the origin makes the pad count as road: negative
            // values inside it clamp to full gravel.
            road = std::min(road, glm::length(p) - 6.0f);  // the start pad
            // Full gravel up to 2.5 metres from a road's centre line, fading to none at 5.5; at 4
            // metres the weight is 0.5.
            weights[2] = std::clamp(1.0f - (road - 2.5f) / 3.0f, 0.0f, 1.0f);
            // Square distance from the world origin, 1 at the edge of the shorter side, so the
            // ground is expected to be centred there. Grass sets in around 0.55, with the noise
            // moving that line in or out; at the edge it is at least 0.85. Without a fourth layer
            // its weight stays 0, so it takes nothing from the dirt.
            float edge = std::max(std::abs(p.x), std::abs(p.y)) / (0.5f * std::min(size.x, size.z));
            if (n > 3) weights[3] = std::clamp((edge - 0.55f) * 3.0f + (Noise(p.x / 9.0f, p.y / 9.0f, 64, 9) - 0.5f), 0.0f, 1.0f);
            // Roads lie over everything; spoil and grass over the dirt.
            weights[1] *= 1.0f - weights[2];
            weights[3] *= 1.0f - weights[2];
            // Dirt takes what is left, so this comes after the gravel has scaled the others down.
            // With gravel 0.5 and sand 0.4, sand drops to 0.2 and dirt gets 0.3. The floor stops
            // dirt going negative where sand and grass overlap.
            weights[0] = std::max(0.0f, 1.0f - weights[1] - weights[2] - weights[3]);
            // Layers beyond the four known looks are written as 0.
            for (int l = 0; l < n; ++l) block.At(row, column, l) = l < kLookCount ? weights[l] : 0.0f;
        }
    }
    data.WriteLayerWeights(0, 0, block);
}

void SetUpLayers(engine::World& world) {
    auto& physics = world.Part<engine::Physics>();
    physics.SetLayersCollide(kDebrisLayer, kMachineLayer, true);
    physics.SetLayersCollide(kDebrisLayer, kDebrisLayer, true);
    physics.SetLayersCollide(kDebrisLayer, game::DWGColliderEnabler::kCatcherLayer, true);
    physics.SetLayersCollide(kMachineLayer, game::DWGColliderEnabler::kCatcherLayer, false);
}

void BuildDebrisEffects(engine::World& world) {
    engine::SceneObject& o = world.CreateObject("DebrisEffects");
    auto* effects = o.AddComponent<game::DebrisEffects>();
    engine::SceneObject& dust = world.CreateObject("Dust", &o.transform());
    auto* emitter = dust.AddComponent<engine::ParticleEmitter>();
    // Starts switched off, so the site has no constant dust; the emitter is handed to
    // DebrisEffects below.
    emitter->emitting = false;
    emitter->lifetime = 1.4f;
    emitter->startSpeed = 1.1f;
    emitter->spreadAngle = 70.0f;
    emitter->gravity = -0.02f;
    emitter->startColor = {0.72f, 0.62f, 0.48f, 0.55f};
    emitter->startSize = 0.35f;
    emitter->endSize = 1.3f;
    emitter->maxParticles = 160;
    effects->dust = emitter;
    auto* source = o.AddComponent<engine::SoundSource>();
    effects->sound = source;
    effects->thud = engine::AudioClip::Load(effects->world(), "Sounds/Thud");
}

void BuildSky(engine::World& world) {
    engine::SceneObject& o = world.CreateObject("Sky");
    o.AddComponent<engine::Sky>();
}

void AddContactShadow(engine::SceneObject& machine, glm::vec2 footprint) {
    engine::SceneObject& o = machine.world().CreateObject("ContactShadow", &machine.transform());
    o.AddComponent<engine::ContactShadow>()->size = footprint;
}

void BuildSiteProps(engine::World& world, const LevelData& data) {
    (void)data;
    engine::SceneObject& root = world.CreateObject("SiteProps");
    engine::Transform* t = &root.transform();
    // Solid props stop machines: a box round each (size, centre height).
    auto solid = [t](const char* path, glm::vec3 at, float yaw, glm::vec3 box, int layer = 0) {
        // A prop that could not be placed gets no collider, so no invisible obstacle is left
        // behind. The box is raised by half its height to stand on the prop's origin: the 2.8
        // metre hut has its centre at 1.4.
        if (engine::SceneObject* prop = PlaceProp(path, *t, at, yaw)) {
            prop->layer = layer;
            prop->AddComponent<engine::BoxCollider>(box)->SetCenter({0, box.y * 0.5f, 0});
        }
    };
    const glm::vec3 hut{6.0f, 2.8f, 2.5f}, pipes{2.2f, 1.5f, 3.0f}, fence{3.0f, 2.0f, 0.3f}, barrier{1.8f, 1.0f, 0.6f};
    solid("models/site_hut.glb", {-24, 0, 8}, 90, hut);
    solid("models/site_hut.glb", {-24, 0, 16}, 90, hut);
    solid("models/pipes.glb", {-16, 0, -14}, 20, pipes);
    solid("models/pipes.glb", {18, 0, 30}, -10, pipes);
    // Temporary fencing along the side of the yard, and barriers closing the side road.
    for (int i = 0; i < 6; ++i) {
        // Panels are 3 metres long and set 3.1 apart, leaving gaps of 10 cm; the six run from z =
        // −12 to 3.5.
        solid("models/fence.glb", {-12.0f, 0, -12.0f + 3.1f * static_cast<float>(i)}, 90, fence, kSeeThroughLayer);
    }
    for (int i = 0; i < 4; ++i) solid("models/fence.glb", {14.0f + 3.1f * static_cast<float>(i), 0, 8.0f}, 0, fence, kSeeThroughLayer);
    solid("models/barrier.glb", {-31, 0, -2}, 90, barrier);
    solid("models/barrier.glb", {-31, 0, 2}, 90, barrier);
    solid("models/barrier.glb", {8, 0, -4}, 40, barrier);
    for (glm::vec3 at : {glm::vec3{-6, 0, -4}, glm::vec3{-6.5f, 0, -1}, glm::vec3{6, 0, -5}, glm::vec3{24, 0, -16},
                         glm::vec3{28, 0, -13}}) {
        PlaceCone(t, at);
    }
}

void PlaceCone(engine::Transform* parent, glm::vec3 at) {
    engine::SceneObject* cone = PlaceProp("models/cone.glb", *parent, at);
    if (!cone) return;
    cone->layer = kConeLayer;
    const glm::vec3 box{0.45f, 0.75f, 0.45f};
    // The ground meets bodies 4 cm over its surface: the box starts there, at rest, so the cone
    // neither rocks itself awake nor floats.
    cone->AddComponent<engine::BoxCollider>(box)->SetCenter({0, box.y * 0.5f + 0.04f, 0});
    // A few kilograms, most of it in the rubber foot: a machine tips it over and shoves it
    // aside without feeling it, while it stands steady until struck.
    auto* body = cone->AddComponent<engine::RigidBody>();
    body->SetMass(4.0f);
    // A low centre of mass does the steadying: it sits 0.16 above the bottom of the box, whose
    // half width is 0.225, so the cone must lean about 55° before it falls over. At the middle of
    // the box that would be about 31°.
    body->SetCenterOfMass({0, 0.2f, 0});
    body->SetAngularDrag(0.6f);
}

}  // namespace content
