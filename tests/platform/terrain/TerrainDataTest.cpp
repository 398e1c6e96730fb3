// Height and weight blocks as the digging and painting read and write them.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::HeightBlock;
using engine::TerrainBlock;
using engine::TerrainData;
using engine::WeightBlock;

// Map and block are both wider than they are deep (17 by 9 and 3 by 2), so swapping x and z
// anywhere would move values or change the reported block.
TEST(TerrainDataTest, BlockWriteChangesOnlyThatBlockRowsAlongZColumnsAlongX) {
    TerrainData data(17, 9, {16, 10, 8});
    HeightBlock block(3, 2);  // 3 columns, 2 rows
    for (int r = 0; r < 2; ++r) {
        // The six values are 0.1 to 0.6, all different and none zero, which lets the count below
        // take any non-zero sample as a written one.
        for (int c = 0; c < 3; ++c) block.At(r, c) = 0.1f * static_cast<float>(r * 3 + c + 1);
    }
    data.WriteHeights(4, 5, block);

    EXPECT_FLOAT_EQ(data.GetHeight(4, 5), 0.1f);  // first column, first row
    EXPECT_FLOAT_EQ(data.GetHeight(6, 5), 0.3f);  // x runs along a row
    EXPECT_FLOAT_EQ(data.GetHeight(4, 6), 0.4f);  // z moves to the next row
    HeightBlock back = data.ReadHeights(4, 5, 3, 2);
    // Compared exactly, so a store that rounded heights would fail here.
    EXPECT_EQ(back.values, block.values);
    int changed = 0;
    for (int z = 0; z < 9; ++z) {
        for (int x = 0; x < 17; ++x) changed += data.GetHeight(x, z) != 0.0f;
    }
    EXPECT_EQ(changed, 6);
    // A block is x, z, width and height in samples. Taking the list also empties it, so the second
    // call finds nothing.
    EXPECT_EQ(data.TakeDirtyHeights(), (std::vector<TerrainBlock>{{4, 5, 3, 2}}));
    EXPECT_TRUE(data.TakeDirtyHeights().empty());
}

TEST(TerrainDataTest, HeightsAreKeptInsideTheRangeAndTheOverhangIsDropped) {
    TerrainData data(8, 8, {7, 10, 7});
    HeightBlock block(4, 4, 2.0f);  // too high
    block.At(0, 0) = -3.0f;         // too low
    // The block spans x 6 to 9 and z -2 to 1 on a map whose samples run from 0 to 7, so only x 6
    // to 7 and z 0 to 1 are stored.
    data.WriteHeights(6, -2, block);  // hangs over the +x and −z edges

    EXPECT_FLOAT_EQ(data.GetHeight(6, 0), 1.0f);
    EXPECT_FLOAT_EQ(data.GetHeight(7, 1), 1.0f);
    // The samples just before the block in x and just after it in z keep their starting height.
    EXPECT_FLOAT_EQ(data.GetHeight(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(data.GetHeight(6, 2), 0.0f);
    // The reported block is already clipped to the map, so a consumer can use it as indices.
    EXPECT_EQ(data.TakeDirtyHeights(), (std::vector<TerrainBlock>{{6, 0, 2, 2}}));
}

TEST(TerrainDataTest, ManyWritesCollapseIntoTheirBoundingBlockForTheRenderer) {
    TerrainData data(300, 300, {299, 10, 299});
    HeightBlock dot(1, 1, 0.5f);
    // The dots zigzag over seven rows while x advances, for example (16, 26) and then (17, 20), so
    // they form no single straight strip.
    for (int i = 0; i < 100; ++i) data.WriteHeights(10 + i, 20 + i % 7, dot);
    auto dirty = data.TakeDirtyHeights();
    ASSERT_FALSE(dirty.empty());
    // With 100 separate writes and at most 64 entries, some writes have to share a block.
    ASSERT_LE(dirty.size(), 64u);
    // Every written sample lies in some listed block.
    for (int i = 0; i < 100; ++i) {
        int x = 10 + i, z = 20 + i % 7;
        bool covered = false;
        // The far edges are exclusive. Merged blocks may also cover unwritten samples; only a
        // missed one fails the test.
        for (auto& b : dirty) covered |= x >= b.x && x < b.x + b.width && z >= b.z && z < b.z + b.height;
        EXPECT_TRUE(covered) << x << "," << z;
    }
}

TEST(TerrainDataTest, WeightBlocksRoundTripUnclampedWithLayerZeroFullAtStart) {
    // The last three arguments give the weight map its own size, 6 columns by 4 rows with 3
    // layers, independent of the 5 by 5 heights.
    TerrainData data(5, 5, {4, 1, 4}, 6, 4, 3);
    WeightBlock before = data.ReadLayerWeights(0, 0, 6, 4);
    // Indices are row, column, layer, so this is the far corner of the map.
    EXPECT_FLOAT_EQ(before.At(3, 5, 0), 1.0f);
    EXPECT_FLOAT_EQ(before.At(3, 5, 1), 0.0f);

    WeightBlock paint = data.ReadLayerWeights(2, 1, 2, 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            paint.At(r, c, 1) += 1.0f;
            // Layer 0 goes from 1.0 to -0.5 and layer 1 from 0.0 to 1.0. Weights are stored as
            // given, while heights are limited to their range.
            paint.At(r, c, 0) -= 1.5f;  // below zero stays below zero
        }
    }
    data.WriteLayerWeights(2, 1, paint);

    WeightBlock after = data.ReadLayerWeights(2, 1, 2, 2);
    EXPECT_FLOAT_EQ(after.At(1, 1, 0), -0.5f);
    EXPECT_FLOAT_EQ(after.At(1, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(data.ReadLayerWeights(1, 1, 1, 1).At(0, 0, 0), 1.0f);  // beside the block
    // Weights and heights keep separate dirty lists, so painting reports no changed heights.
    EXPECT_EQ(data.TakeDirtyWeights(), (std::vector<TerrainBlock>{{2, 1, 2, 2}}));
    EXPECT_TRUE(data.TakeDirtyHeights().empty());
}

// A block read inside the map copies rows as they lie; one reaching over the edge repeats the
// edge sample; both read what sample-by-sample reading gives.
TEST(TerrainDataTest, BlockReadsInsideAndOverTheEdgeMatchSampleBySample) {
    TerrainData data(9, 7, {8, 1, 6}, 8, 6, 2);
    HeightBlock ramp(9, 7);
    WeightBlock paint(8, 6, 2);
    for (int r = 0; r < 7; ++r) {
        // The ramp ends at 0.62, inside the height range, so limiting alters none of the values
        // compared later.
        for (int c = 0; c < 9; ++c) ramp.At(r, c) = 0.01f * static_cast<float>(r * 9 + c);
    }
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            paint.At(r, c, 0) = static_cast<float>(r * 8 + c);
            // Layer 1 is the negative of layer 0, so reading the wrong layer shows up as a wrong
            // sign.
            paint.At(r, c, 1) = -static_cast<float>(r * 8 + c);
        }
    }
    data.WriteHeights(0, 0, ramp);
    data.WriteLayerWeights(0, 0, paint);
    struct Case { int x, z, w, h; };
    // The second case fits the heights exactly but reaches one row and one column past the smaller
    // weight map. The third hangs over -x and +z, the fourth over +x and -z.
    for (const Case& k : {Case{2, 1, 4, 3}, Case{0, 0, 9, 7}, Case{-2, 3, 4, 5}, Case{6, -1, 5, 3}}) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.z << " " << k.w << "x" << k.h);
        HeightBlock heights = data.ReadHeights(k.x, k.z, k.w, k.h);
        WeightBlock weights = data.ReadLayerWeights(k.x, k.z, k.w, k.h);
        for (int r = 0; r < k.h; ++r) {
            for (int c = 0; c < k.w; ++c) {
                // GetHeight is also asked for samples off the map here, such as x = -2, so block
                // and single reads must treat the edge alike.
                EXPECT_FLOAT_EQ(heights.At(r, c), data.GetHeight(k.x + c, k.z + r));
                // Row 7 of the third case, for example, must give the weights of row 5, the last
                // one.
                int wr = std::clamp(k.z + r, 0, 5), wc = std::clamp(k.x + c, 0, 7);
                EXPECT_FLOAT_EQ(weights.At(r, c, 0), paint.At(wr, wc, 0));
                EXPECT_FLOAT_EQ(weights.At(r, c, 1), paint.At(wr, wc, 1));
            }
        }
    }
    // A block written over the edge keeps only its part inside, row by row.
    WeightBlock over(3, 2, 2, 7.0f);
    // Columns 6 to 8 and rows 5 to 6 are offered, but only columns 6 and 7 of row 5 exist. The
    // neighbours checked below must keep their paint.
    data.WriteLayerWeights(6, 5, over);
    EXPECT_FLOAT_EQ(data.ReadLayerWeights(7, 5, 1, 1).At(0, 0, 1), 7.0f);
    EXPECT_FLOAT_EQ(data.ReadLayerWeights(5, 5, 1, 1).At(0, 0, 1), paint.At(5, 5, 1));
    EXPECT_FLOAT_EQ(data.ReadLayerWeights(6, 4, 1, 1).At(0, 0, 0), paint.At(4, 6, 0));
}

TEST(TerrainDataTest, MisshapenBlocksAreRefusedWithALogLine) {
    // Sinks are shared by the whole process, so they are cleared before the capture is added and
    // again at the end, to keep it out of later tests.
    engine::Log::ClearSinks();
    auto capture = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(capture);
    TerrainData data(4, 4, {3, 1, 3}, 4, 4, 2);
    HeightBlock bad(2, 2);
    // Three values remain for a block that claims 2 by 2.
    bad.values.pop_back();
    data.WriteHeights(0, 0, bad);
    data.WriteLayerWeights(0, 0, WeightBlock(2, 2, 3, 5.0f));  // wrong layer count
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "height block"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "weight block"));
    // A refused block leaves nothing behind, neither a dirty entry nor a changed weight.
    EXPECT_TRUE(data.TakeDirtyHeights().empty());
    EXPECT_FLOAT_EQ(data.ReadLayerWeights(0, 0, 1, 1).At(0, 0, 0), 1.0f);
    engine::Log::ClearSinks();
}

class ActiveTerrainTest : public testing_support::TestWorld {};

TEST_F(ActiveTerrainTest, LastEnabledTerrainIsActiveAndAnotherTakesOverWhenItGoes) {
    auto first = std::make_shared<TerrainData>(4, 4, glm::vec3(3, 1, 3));
    auto second = std::make_shared<TerrainData>(4, 4, glm::vec3(3, 1, 3));
    EXPECT_EQ(world().Part<engine::Terrains>().Active(), nullptr);
    auto* a = world().CreateObject("A").AddComponent<engine::Terrain>(first);
    auto& bObject = world().CreateObject("B");
    auto* b = bObject.AddComponent<engine::Terrain>(second);
    EXPECT_EQ(world().Part<engine::Terrains>().Active(), b);
    EXPECT_EQ(&world().Part<engine::Terrains>().Active()->terrainData(), second.get());
    // Switching the object off is enough to take its terrain out; the one enabled earlier becomes
    // active again.
    bObject.SetActive(false);
    EXPECT_EQ(world().Part<engine::Terrains>().Active(), a);
}

}  // namespace
