/*
 * Keeps a copy of the active terrain's layer weights at the start, shifts the block under the
 * paint brush on frames when BucketState says the bucket digs, and puts the copy back on quitting.
 * Update depends on what OnStart left behind: without a terrain or brush pixels it returns before
 * touching the map. A block is read, changed in memory and written back within one call.
 */
#include "TextureChanger.h"

#include "Digg.h"
#include "machines/ExcavatorDiging.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/terrain/Terrain.h"

namespace game {

void TextureChanger::OnStart() {
    engine::Terrain* terrain = world().Part<engine::Terrains>().Active();
    tData = terrain ? terrain->SharedData() : nullptr;
    if (!tData) {
        engine::Log::Error("painting: the scene has no active terrain");
        return;
    }
    yRes = tData->WeightMapHeight();
    xRes = tData->WeightMapWidth();
    layers = tData->WeightLayers();
    if (tex && tex->Valid()) {
        craterData = BrushPixels(*tex);
    } else {
        engine::Log::Error("painting: no paint brush, the dug ground keeps its look");
    }
    saved = tData->ReadLayerWeights(0, 0, xRes, yRes);
}

void TextureChanger::Update() {
    const BucketState& bucket = world().Part<BucketState>();
    if (!bucket.isdigg || !tData || craterData.empty() || !tex) return;
    const int w = tex->width;
    const int h = tex->height;
    if ((w > xRes || h > yRes) && !toldOversize_) {
        toldOversize_ = true;
        engine::Log::Warning("painting: a paint brush of " + std::to_string(w) + " x " + std::to_string(h) +
                             " samples is larger than the weight map; it is cut to the map");
    }
    BrushPlace at = PlaceBrush(bucket.hitPoint, tData->Size(), xRes, yRes, w, h);
    engine::WeightBlock block = tData->ReadLayerWeights(at.x, at.z, at.width, at.height);
    const float share = FrameShare(world());
    for (x = 0; x < at.height; ++x) {
        for (y = 0; y < at.width; ++y) {
            // x counts rows and y columns. The row length stays the brush's full w even when
            // at.width was cut: with w = 8 and at.width = 5, row 2 starts at pixel 16, not 10.
            float a = craterData[static_cast<size_t>(x) * w + y].a * share;
            for (z = 0; z < layers; ++z) block.At(x, y, z) += z == 1 ? a : -a;
        }
    }
    tData->WriteLayerWeights(at.x, at.z, block);
}

void TextureChanger::OnQuit() {
    if (tData) tData->WriteLayerWeights(0, 0, saved);
}

}  // namespace game
