/*
 * Lowers the active terrain's height map while BucketState reports digging, and puts the ground
 * back afterwards. OnStart copies all heights into saved and unpacks the brush image; Update
 * subtracts the brush's alpha around the hit point; Restore writes the copy back on disable and on
 * quit. The writes go to the terrain's shared data, so the copy must be taken before the first
 * dig.
 */
#include "Digg.h"

#include <algorithm>

#include "machines/ExcavatorDiging.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/terrain/Terrain.h"

namespace game {

// Maps a point, counted from the terrain's corner, to the brush's lowest sample, shifting the
// brush inward at the edges. On a 513-sample side, a 5-wide brush at the far end has its centre
// clamped from 513 to 510, so it starts at 508 and ends on 512, the last sample.
BrushPlace PlaceBrush(const glm::vec3& point, const glm::vec3& terrainSize, int xRes, int yRes, int w, int h) {
    BrushPlace p;
    p.width = std::min(w, xRes);
    p.height = std::min(h, yRes);
    float t = terrainSize.x > 0 ? std::clamp(point.x / terrainSize.x, 0.0f, 1.0f) : 0.0f;
    float s = terrainSize.z > 0 ? std::clamp(point.z / terrainSize.z, 0.0f, 1.0f) : 0.0f;
    int cx = static_cast<int>(static_cast<float>(xRes) * t);
    int cz = static_cast<int>(static_cast<float>(yRes) * s);
    // The upper bound keeps an odd brush's last column inside the map too.
    int halfW = p.width / 2;
    int halfH = p.height / 2;
    cx = std::clamp(cx, halfW, xRes - (p.width - halfW));
    cz = std::clamp(cz, halfH, yRes - (p.height - halfH));
    p.x = cx - halfW;
    p.z = cz - halfH;
    return p;
}

// Scales a per-frame amount to 60 frames a second: 1 at 60 fps, 2 at 30 fps, so digging goes
// equally deep per second at either rate.
float FrameShare(engine::World& world) { return world.time().DeltaTime() * 60.0f; }

std::vector<glm::vec4> BrushPixels(const engine::Image& image) {
    std::vector<glm::vec4> pixels;
    if (!image.Valid()) return pixels;
    pixels.reserve(static_cast<size_t>(image.width) * image.height);
    // The k + 3 test drops an incomplete last pixel instead of reading past the data.
    for (size_t k = 0; k + 3 < image.rgba.size(); k += 4) {
        pixels.emplace_back(image.rgba[k] / 255.0f, image.rgba[k + 1] / 255.0f, image.rgba[k + 2] / 255.0f,
                            image.rgba[k + 3] / 255.0f);
    }
    return pixels;
}

void Digg::OnStart() {
    engine::Terrain* terrain = world().Part<engine::Terrains>().Active();
    tData = terrain ? terrain->SharedData() : nullptr;
    if (!tData) {
        engine::Log::Error("digging: the scene has no active terrain");
        return;
    }
    xRes = tData->HeightmapWidth();
    yRes = tData->HeightmapHeight();
    saved = tData->ReadHeights(0, 0, xRes, yRes);
    if (DiggTexture && DiggTexture->Valid()) {
        craterData = BrushPixels(*DiggTexture);
    } else {
        engine::Log::Error("digging: no crater brush, the bucket leaves no crater");
    }
}

void Digg::Update() {
    const BucketState& bucket = world().Part<BucketState>();
    if (!bucket.isdigg || !tData || craterData.empty() || !DiggTexture) return;
    const int w = DiggTexture->width;
    const int h = DiggTexture->height;
    if ((w > xRes || h > yRes) && !toldOversize_) {
        toldOversize_ = true;
        engine::Log::Warning("digging: a crater brush of " + std::to_string(w) + " x " + std::to_string(h) +
                             " samples is larger than the height map; it is cut to the map");
    }
    BrushPlace at = PlaceBrush(bucket.hitPoint, tData->Size(), xRes, yRes, w, h);
    engine::HeightBlock block = tData->ReadHeights(at.x, at.z, at.width, at.height);
    const float depth = DepthofDigg * FrameShare(world());
    for (i = 0; i < at.height; ++i) {
        // Rows are stepped by the image's full width w, not at.width, since a brush cut to the map
        // still has its pixels stored in full rows.
        for (j = 0; j < at.width; ++j) block.At(i, j) -= craterData[static_cast<size_t>(i) * w + j].a * depth;
    }
    tData->WriteHeights(at.x, at.z, block);
}

void Digg::Restore() {
    // Without a terrain at OnStart nothing was saved, so there is nothing to put back.
    if (!tData) {
        engine::Log::Debug("ni set hua");
        return;
    }
    tData->WriteHeights(0, 0, saved);
}

// Should both handlers run, the second simply writes the same saved heights again.
void Digg::OnDisable() { Restore(); }
void Digg::OnQuit() { Restore(); }

}  // namespace game
