// The crater and the paint under the bucket: where a brush lands, how deep and how strong one
// frame presses, the same per second at any frame rate, and the map put back afterwards.
#include <gtest/gtest.h>

#include "machines/ExcavatorDiging.h"
#include "platform/terrain/Terrain.h"
#include "terrain/Digg.h"
#include "terrain/TextureChanger.h"
#include "tests/support/TestWorld.h"

namespace {

using game::BrushPlace;
using game::ExcavatorDiging;

// The point is in world units, while w, h and the expected place are in map samples; expected
// lists the corner x and z, then width and height.
struct PlaceCase {
    const char* name;
    glm::vec3 point;
    int w, h;
    BrushPlace expected;
};

// A 100 × 100 map over 50 × 50 world units: two samples a unit.
TEST(BrushPlace, LandsWhereTheBucketIsAndAlwaysWhollyInsideTheMap) {
    // The middle case traced: x 25 of 50 units is sample 50, less half the brush's 4 gives 48; z
    // 10 is sample 20, less 2 gives 18. At the far edge the corner stops at 100 - 4 = 96. A brush
    // 140 wide is cut to 100 and starts at 0.
    const glm::vec3 size{50, 10, 50};
    const PlaceCase cases[] = {
        {"in the middle", {25, 0, 10}, 4, 4, {48, 18, 4, 4}},
        {"beyond the far edge", {80, 0, 60}, 4, 4, {96, 96, 4, 4}},
        {"at negative coordinates", {-5, 0, -1}, 4, 4, {0, 0, 4, 4}},
        {"an odd brush at the far edge", {50, 0, 50}, 5, 5, {95, 95, 5, 5}},
        {"an odd brush at the near edge", {0, 0, 0}, 5, 3, {0, 0, 5, 3}},
        {"a brush larger than the map", {25, 0, 25}, 140, 6, {0, 47, 100, 6}},
    };
    for (const PlaceCase& c : cases) {
        BrushPlace p = game::PlaceBrush(c.point, size, 100, 100, c.w, c.h);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.z, c.expected.z) << c.name;
        EXPECT_EQ(p.width, c.expected.width) << c.name;
        EXPECT_EQ(p.height, c.expected.height) << c.name;
        EXPECT_GE(p.x, 0) << c.name;
        EXPECT_LE(p.x + p.width, 100) << c.name;
        EXPECT_LE(p.z + p.height, 100) << c.name;
    }
}

// A brush of one row: alpha 0, then 128, then 255.
std::shared_ptr<engine::Image> RowBrush(int height = 1) {
    // Each row repeats the same three white pixels, so only alpha varies and it varies only along
    // x: the first column never presses, the last presses in full.
    auto image = std::make_shared<engine::Image>();
    image->width = 3;
    image->height = height;
    for (int r = 0; r < height; ++r) {
        for (uint8_t a : {uint8_t{0}, uint8_t{128}, uint8_t{255}}) image->rgba.insert(image->rgba.end(), {255, 255, 255, a});
    }
    return image;
}

// Gives each test a flat map and a bucket moved by hand. The bucket's state is a part of the
// world, so a change takes effect on the next stepped frame.
class Digging : public testing_support::TestWorld {
protected:
    void MakeGround(int layers) {
        // Nine samples a side span 8 units, so neighbouring samples lie one unit apart.
        data = std::make_shared<engine::TerrainData>(9, 9, glm::vec3(8, 10, 8), 9, 9, layers);
        data->WriteHeights(0, 0, engine::HeightBlock(9, 9, 0.5f));
        ground = &world().CreateObject("Terrain");
        ground->tag = "terrain";
        ground->AddComponent<engine::Terrain>(data);
    }
    void BucketAt(glm::vec3 p, bool inGround) {
        world().Part<game::BucketState>().hitPoint = p;
        world().Part<game::BucketState>().isdigg = inGround;
    }
    void TearDown() override {
        // The bucket is lifted before the base class tears down, while the world can still be
        // reached.
        BucketAt(glm::vec3(0.0f), false);
        TestWorld::TearDown();
    }
    std::shared_ptr<engine::TerrainData> data;
    engine::SceneObject* ground = nullptr;
};

TEST_F(Digging, AFramePressesEachSampleByItsAlphaAndTheSameDepthASecondAtAnyRate) {
    for (float fps : {60.0f, 30.0f, 120.0f}) {
        // Each rate needs an untouched map, so the world, the ground and the component are all
        // made anew.
        FreshWorld();
        MakeGround(1);
        auto* digg = ground->AddComponent<game::Digg>();
        digg->DepthofDigg = 0.005f;
        digg->DiggTexture = RowBrush();
        StepFrames(1);
        BucketAt({4, 0, 4}, true);  // the centre sample (4, 4): the brush covers columns 3..5
        // One second in total at every rate. 60 frames of 0.005 make 0.3, so a frame has to press
        // 0.01 at 30 fps and 0.0025 at 120 fps.
        StepFrames(static_cast<int>(fps), 1.0f / fps);
        BucketAt({4, 0, 4}, false);
        StepFrames(1);
        EXPECT_FLOAT_EQ(data->GetHeight(3, 4), 0.5f) << fps << " fps: alpha 0 leaves the ground";
        // Half-strong alpha presses 0.3 * 128 / 255, about 0.151, leaving about 0.349. The
        // tolerance leaves room for rounding that adds up over as many as 120 frames.
        EXPECT_NEAR(data->GetHeight(4, 4), 0.5f - 0.3f * 128.0f / 255.0f, 1e-3f) << fps << " fps";
        EXPECT_NEAR(data->GetHeight(5, 4), 0.5f - 0.3f, 1e-3f) << fps << " fps: 0.005 a frame at 60 a second";
        EXPECT_FLOAT_EQ(data->GetHeight(4, 3), 0.5f) << "only the brush's rows";
    }
}

TEST_F(Digging, TheCraterIsGoneOnceDiggingIsSwitchedOff) {
    MakeGround(1);
    auto* digg = ground->AddComponent<game::Digg>();
    digg->DepthofDigg = 0.05f;
    digg->DiggTexture = RowBrush(3);
    StepFrames(1);
    // The 3 x 3 brush is pushed back to columns 6..8 and rows 0..2. Its opaque column falls on
    // column 8, which is why the checks below read there.
    BucketAt({100, 0, -3}, true);  // beyond the edge: the nearest place the brush fits
    StepFrames(5);
    EXPECT_LT(data->GetHeight(8, 0), 0.5f);
    EXPECT_LT(data->GetHeight(8, 2), 0.5f);
    // No frame is stepped after this, so the heights have to be restored inside the call itself.
    // The whole map is compared, not just the crater.
    digg->SetEnabled(false);
    for (int z = 0; z < 9; ++z) {
        for (int x = 0; x < 9; ++x) ASSERT_FLOAT_EQ(data->GetHeight(x, z), 0.5f) << x << ", " << z;
    }
}

TEST_F(Digging, ABrushLargerThanTheMapIsCutToItAndSaysSoOnce) {
    MakeGround(1);
    auto big = std::make_shared<engine::Image>();
    big->width = 12;
    big->height = 12;
    // Every byte is 255, so all pixels are opaque and press at full depth.
    big->rgba.assign(12 * 12 * 4, 255);
    auto* digg = ground->AddComponent<game::Digg>();
    digg->DepthofDigg = 0.01f;
    digg->DiggTexture = big;
    StepFrames(1);
    BucketAt({4, 0, 4}, true);
    // Three frames of 0.01 take 0.5 down to 0.47. Both opposite corners are read to show the cut
    // brush still covers the whole 9 x 9 map, and the message may come only once in those three
    // frames.
    StepFrames(3);
    EXPECT_EQ(log->Count("larger than the height map"), 1u);
    EXPECT_NEAR(data->GetHeight(0, 0), 0.47f, 1e-4f);
    EXPECT_NEAR(data->GetHeight(8, 8), 0.47f, 1e-4f);
}

TEST_F(Digging, PaintingRaisesTheSecondLayerAndLowersEveryOther) {
    struct Case {
        int layers;
        std::vector<float> after;  // under the opaque pixel, one frame
    };
    // An opaque pixel moves a weight by a full 1 in one frame. The first layer drops from 1 to 0,
    // the second rises to 1 and the third ends at -1, so weights are not clamped at 0. With a
    // single layer there is no second one to raise.
    for (const Case& c : {Case{1, {0.0f}}, Case{3, {0.0f, 1.0f, -1.0f}}}) {
        FreshWorld();
        MakeGround(c.layers);
        auto* paint = ground->AddComponent<game::TextureChanger>();
        paint->tex = RowBrush();
        StepFrames(1);
        BucketAt({4, 0, 4}, true);
        StepFrames(1);
        BucketAt({4, 0, 4}, false);
        engine::WeightBlock w = data->ReadLayerWeights(5, 4, 1, 1);
        for (int l = 0; l < c.layers; ++l) EXPECT_NEAR(w.At(0, 0, l), c.after[static_cast<size_t>(l)], 1e-4f) << c.layers << " layers, layer " << l;
        engine::WeightBlock untouched = data->ReadLayerWeights(3, 4, 1, 1);
        EXPECT_FLOAT_EQ(untouched.At(0, 0, 0), 1.0f) << "alpha 0 paints nothing";
        // Paint differs from the crater here: disabling Digg restores the heights, while disabling
        // TextureChanger leaves the weights until OnQuit, which must still work on a disabled
        // component.
        paint->SetEnabled(false);
        EXPECT_NEAR(data->ReadLayerWeights(5, 4, 1, 1).At(0, 0, 0), c.after[0], 1e-4f) << "switching off keeps the paint";
        paint->OnQuit();
        EXPECT_FLOAT_EQ(data->ReadLayerWeights(5, 4, 1, 1).At(0, 0, 0), 1.0f) << "quitting puts the map back";
    }
}

}  // namespace
