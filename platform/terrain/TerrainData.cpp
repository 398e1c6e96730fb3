/*
 * Holds a terrain's height and layer-weight grids as flat arrays and copies rectangular blocks in
 * and out of them. Reads outside a grid repeat its nearest edge, while writes are clipped to it. A
 * write that lands is added to a dirty list, which the Take functions empty for the renderer.
 * Height writes also call the listeners at once, after the samples are stored, so a listener
 * already reads the new heights.
 */
#include "TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

namespace {
// More blocks than this waiting for the renderer are merged into their bounding block.
constexpr size_t kMaxDirtyBlocks = 64;
}  // namespace

// The arrays are sized from the raised members, which works because the header declares each
// dimension before the array that uses it. Two samples a side leave one cell, and the collider
// divides by the sample count minus one.
TerrainData::TerrainData(int width, int height, const glm::vec3& size, int weightWidth, int weightHeight, int layers)
    : width_(std::max(2, width)),
      height_(std::max(2, height)),
      size_(size),
      heights_(static_cast<size_t>(width_) * height_, 0.0f),
      weightWidth_(std::max(1, weightWidth)),
      weightHeight_(std::max(1, weightHeight)),
      layers_(std::max(1, layers)),
      weights_(static_cast<size_t>(weightWidth_) * weightHeight_ * layers_, 0.0f) {
    if (width != width_ || height != height_) {
        Log::Warning("terrain height map of " + std::to_string(width) + " x " + std::to_string(height) +
                     " samples raised to at least 2 x 2");
    }
    // The layers of one sample lie side by side, so stepping by the layer count lands on layer 0
    // each time: with 3 layers, indexes 0, 3, 6.
    for (size_t i = 0; i < weights_.size(); i += static_cast<size_t>(layers_)) weights_[i] = 1.0f;
}

float TerrainData::GetHeight(int x, int z) const {
    x = std::clamp(x, 0, width_ - 1);
    z = std::clamp(z, 0, height_ - 1);
    return heights_[static_cast<size_t>(z) * width_ + x];
}

float TerrainData::InterpolatedHeight(float localX, float localZ) const {
    // Turns a local position into a fractional sample index: with 5 samples over 8 units, x = 3
    // gives 3 / 8 * 4 = 1.5, halfway between samples 1 and 2. On the far edge x0 + 1 is outside
    // the map, which GetHeight's clamp covers.
    float fx = std::clamp(localX / size_.x, 0.0f, 1.0f) * static_cast<float>(width_ - 1);
    float fz = std::clamp(localZ / size_.z, 0.0f, 1.0f) * static_cast<float>(height_ - 1);
    int x0 = static_cast<int>(std::floor(fx));
    int z0 = static_cast<int>(std::floor(fz));
    float tx = fx - static_cast<float>(x0);
    float tz = fz - static_cast<float>(z0);
    float a = GetHeight(x0, z0) + (GetHeight(x0 + 1, z0) - GetHeight(x0, z0)) * tx;
    float b = GetHeight(x0, z0 + 1) + (GetHeight(x0 + 1, z0 + 1) - GetHeight(x0, z0 + 1)) * tx;
    return (a + (b - a) * tz) * size_.y;
}

HeightBlock TerrainData::ReadHeights(int x, int z, int width, int height) const {
    HeightBlock block(std::max(0, width), std::max(0, height));
    if (x >= 0 && z >= 0 && x + block.width <= width_ && z + block.height <= height_) {
        // Inside the map: row by row, as they lie.
        for (int r = 0; r < block.height; ++r) {
            std::copy_n(&heights_[static_cast<size_t>(z + r) * width_ + x], block.width, &block.values[static_cast<size_t>(r) * block.width]);
        }
        return block;
    }
    for (int r = 0; r < block.height; ++r) {
        for (int c = 0; c < block.width; ++c) block.At(r, c) = GetHeight(x + c, z + r);
    }
    return block;
}

// Cuts a block to the grid: x = -2 with width 5 becomes x = 0 with width 3. No overlap gives an
// all-zero block, so callers need only test the width.
TerrainBlock TerrainData::Clip(int x, int z, int w, int h, int maxW, int maxH) {
    int x0 = std::max(x, 0);
    int z0 = std::max(z, 0);
    int x1 = std::min(x + w, maxW);
    int z1 = std::min(z + h, maxH);
    if (x1 <= x0 || z1 <= z0) return {};
    return {x0, z0, x1 - x0, z1 - z0};
}

// The 65th block collapses the list into one bounding block, which limits its length at the cost
// of covering samples that may not have been written.
void TerrainData::Note(std::vector<TerrainBlock>& list, const TerrainBlock& b) {
    list.push_back(b);
    if (list.size() <= kMaxDirtyBlocks) return;
    TerrainBlock all = list.front();
    for (const TerrainBlock& d : list) {
        // The far ends are taken before x and z move, because width and height are relative to
        // them.
        int x1 = std::max(all.x + all.width, d.x + d.width);
        int z1 = std::max(all.z + all.height, d.z + d.height);
        all.x = std::min(all.x, d.x);
        all.z = std::min(all.z, d.z);
        all.width = x1 - all.x;
        all.height = z1 - all.z;
    }
    list.assign(1, all);
}

void TerrainData::WriteHeights(int x, int z, const HeightBlock& block) {
    if (block.values.size() != static_cast<size_t>(block.width) * block.height) {
        Log::Error("terrain height block of the wrong size ignored");
        return;
    }
    TerrainBlock b = Clip(x, z, block.width, block.height, width_, height_);
    if (b.width == 0) return;
    for (int r = 0; r < b.height; ++r) {
        // Clipping may have cut off the block's first rows and columns; b.z - z and b.x - x skip
        // them in the source.
        const float* src = &block.values[static_cast<size_t>(b.z - z + r) * block.width + (b.x - x)];
        float* dst = &heights_[static_cast<size_t>(b.z + r) * width_ + b.x];
        for (int c = 0; c < b.width; ++c) {
            // std::clamp would let a NaN through, since its comparisons with a NaN are false.
            float v = src[c];
            // Kept inside the range so the collider's fixed bounds always hold.
            dst[c] = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        }
    }
    Note(dirtyHeights_, b);
    // Iterates over a copy, so a listener may add or remove listeners while it is being called.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(b);
}

WeightBlock TerrainData::ReadLayerWeights(int x, int z, int width, int height) const {
    WeightBlock block(std::max(0, width), std::max(0, height), layers_);
    const size_t rowValues = static_cast<size_t>(block.width) * layers_;
    if (x >= 0 && z >= 0 && x + block.width <= weightWidth_ && z + block.height <= weightHeight_) {
        for (int r = 0; r < block.height; ++r) {
            std::copy_n(&weights_[(static_cast<size_t>(z + r) * weightWidth_ + x) * layers_], rowValues, &block.values[r * rowValues]);
        }
        return block;
    }
    for (int r = 0; r < block.height; ++r) {
        int zr = std::clamp(z + r, 0, weightHeight_ - 1);
        for (int c = 0; c < block.width; ++c) {
            int xc = std::clamp(x + c, 0, weightWidth_ - 1);
            for (int l = 0; l < layers_; ++l) {
                block.At(r, c, l) = weights_[(static_cast<size_t>(zr) * weightWidth_ + xc) * layers_ + l];
            }
        }
    }
    return block;
}

void TerrainData::WriteLayerWeights(int x, int z, const WeightBlock& block) {
    if (block.layers != layers_ ||
        block.values.size() != static_cast<size_t>(block.width) * block.height * block.layers) {
        Log::Error("terrain weight block of the wrong shape ignored");
        return;
    }
    TerrainBlock b = Clip(x, z, block.width, block.height, weightWidth_, weightHeight_);
    if (b.width == 0) return;
    for (int r = 0; r < b.height; ++r) {
        std::copy_n(&block.values[(static_cast<size_t>(b.z - z + r) * block.width + (b.x - x)) * layers_],
                    static_cast<size_t>(b.width) * layers_, &weights_[(static_cast<size_t>(b.z + r) * weightWidth_ + b.x) * layers_]);
    }
    Note(dirtyWeights_, b);
}

// The caller receives the list and an empty one takes its place, so a noted block is handed out
// once.
std::vector<TerrainBlock> TerrainData::TakeDirtyHeights() { return std::exchange(dirtyHeights_, {}); }
std::vector<TerrainBlock> TerrainData::TakeDirtyWeights() { return std::exchange(dirtyWeights_, {}); }

int TerrainData::AddHeightListener(Listener fn) {
    // Ids count up from 1, so 0 matches no listener when passed to RemoveHeightListener.
    listeners_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}

void TerrainData::RemoveHeightListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
