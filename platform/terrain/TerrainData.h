#pragma once
// A terrain's data: a height map and a texture-weight map, both laid out in rows along z
// and columns along x, read and written in rectangular blocks at a sample offset.
// Heights are fractions 0..1 of the height range (Size().y) and are kept in that range;
// weights are stored as written. Every written block is listed for the renderer and
// reported to the colliders that read the same heights.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A block of samples: first column x, first row z, and its extent.
struct TerrainBlock {
    int x = 0;
    int z = 0;
    int width = 0;   // columns
    int height = 0;  // rows
    bool operator==(const TerrainBlock&) const = default;
};

// Heights of a block, [row, column].
struct HeightBlock {
    int width = 0;
    int height = 0;
    std::vector<float> values;  // row by row

    HeightBlock() = default;
    HeightBlock(int w, int h, float fill = 0.0f) : width(w), height(h), values(static_cast<size_t>(w) * h, fill) {}
    float& At(int row, int column) { return values[static_cast<size_t>(row) * width + column]; }
    float At(int row, int column) const { return values[static_cast<size_t>(row) * width + column]; }
};

// Weights of a block, [row, column, layer].
struct WeightBlock {
    int width = 0;
    int height = 0;
    int layers = 0;
    std::vector<float> values;

    WeightBlock() = default;
    WeightBlock(int w, int h, int l, float fill = 0.0f)
        : width(w), height(h), layers(l), values(static_cast<size_t>(w) * h * l, fill) {}
    float& At(int row, int column, int layer) {
        return values[(static_cast<size_t>(row) * width + column) * layers + layer];
    }
    float At(int row, int column, int layer) const {
        return values[(static_cast<size_t>(row) * width + column) * layers + layer];
    }
};

class TerrainData {
public:
    // width × height height samples (at least 2 × 2) over size.x × size.z world units with
    // a height range of size.y; the weight map has its own resolution and layer count,
    // layer 0 at full weight.
    TerrainData(int width, int height, const glm::vec3& size, int weightWidth = 1, int weightHeight = 1,
                int layers = 1);

    int HeightmapWidth() const { return width_; }    // samples along x
    int HeightmapHeight() const { return height_; }  // samples along z
    const glm::vec3& Size() const { return size_; }
    float GetHeight(int x, int z) const;  // 0..1; coordinates outside read the nearest edge
    // The world height above the terrain's corner at local x, z (interpolated).
    float InterpolatedHeight(float localX, float localZ) const;
    // Reads width × height samples from (x, z); samples outside the map read its nearest edge.
    HeightBlock ReadHeights(int x, int z, int width, int height) const;
    // Writes the block at (x, z), clamped to 0..1; the part outside the map is dropped.
    void WriteHeights(int x, int z, const HeightBlock& block);
    const float* HeightSamples() const { return heights_.data(); }

    int WeightMapWidth() const { return weightWidth_; }
    int WeightMapHeight() const { return weightHeight_; }
    int WeightLayers() const { return layers_; }
    WeightBlock ReadLayerWeights(int x, int z, int width, int height) const;
    void WriteLayerWeights(int x, int z, const WeightBlock& block);

    // Blocks written since the last call, for the renderer to re-upload.
    std::vector<TerrainBlock> TakeDirtyHeights();
    std::vector<TerrainBlock> TakeDirtyWeights();

    // Told of every written height block (already clipped to the map).
    using Listener = std::function<void(const TerrainBlock&)>;
    int AddHeightListener(Listener fn);
    void RemoveHeightListener(int id);

private:
    static TerrainBlock Clip(int x, int z, int w, int h, int maxW, int maxH);
    static void Note(std::vector<TerrainBlock>& list, const TerrainBlock& b);

    int width_;
    int height_;
    glm::vec3 size_;
    std::vector<float> heights_;
    int weightWidth_;
    int weightHeight_;
    int layers_;
    std::vector<float> weights_;
    std::vector<TerrainBlock> dirtyHeights_;
    std::vector<TerrainBlock> dirtyWeights_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
