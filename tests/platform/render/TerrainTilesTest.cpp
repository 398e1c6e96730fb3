// The terrain's patch choice: every visible sample drawn once, coarse far away, nothing behind.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/TerrainTiles.h"

namespace {

using engine::TerrainPatch;
using engine::TerrainTiles;

struct Map {
    int samples;
    glm::vec3 size;
};

glm::mat4 View(const glm::vec3& eye, const glm::vec3& target) {
    return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) * glm::lookAt(eye, target, {0, 1, 0});
}

// How many patches cover each cell of the map.
std::vector<int> Coverage(const std::vector<TerrainPatch>& patches, int samples) {
    const int cells = samples - 1;
    std::vector<int> covered(static_cast<size_t>(cells) * static_cast<size_t>(cells), 0);
    for (const TerrainPatch& p : patches) {
        const int span = TerrainTiles::kPatchCells * p.step;
        for (int z = p.z; z < std::min(p.z + span, cells); ++z) {
            for (int x = p.x; x < std::min(p.x + span, cells); ++x) ++covered[static_cast<size_t>(z) * cells + x];
        }
    }
    return covered;
}

TEST(TerrainTiles, AMapSeenWholeFromAboveIsCoveredOnceWithCoarserPatchesFarAway) {
    for (const Map& map : {Map{129, {64, 6, 64}}, Map{257, {128, 10, 128}}, Map{2049, {128, 10, 128}}}) {
        SCOPED_TRACE(map.samples);
        TerrainTiles tiles;
        tiles.Reset(map.samples, map.samples);
        std::vector<float> flat(static_cast<size_t>(map.samples) * map.samples, 0.2f);
        tiles.Refresh(flat.data(), 0, 0, map.samples, map.samples);
        // High above one corner, looking at the far one: the whole map is in view.
        const glm::vec3 eye(0, 200, 0);
        const auto patches = tiles.Select(View(eye, {map.size.x, 0, map.size.z}), eye, {0, 0, 0}, map.size);
        for (int n : Coverage(patches, map.samples)) ASSERT_EQ(n, 1);
        int nearStep = 1 << 30, farStep = 0;
        for (const TerrainPatch& p : patches) {
            if (p.x == 0 && p.z == 0) nearStep = std::min(nearStep, p.step);
            farStep = std::max(farStep, p.step);
        }
        EXPECT_LE(nearStep, farStep);
        // The drawing does not grow with the map's resolution.
        EXPECT_LE(patches.size(), 64u);
    }
}

TEST(TerrainTiles, WhatIsBehindTheCameraIsLeftOutAndFullDetailStaysNear) {
    TerrainTiles tiles;
    tiles.Reset(257, 257);
    std::vector<float> flat(257u * 257u, 0.5f);
    tiles.Refresh(flat.data(), 0, 0, 257, 257);
    const glm::vec3 size(128, 10, 128);
    // On the ground in the middle, looking along +x.
    const glm::vec3 eye(64, 7, 64);
    const auto patches = tiles.Select(View(eye, {128, 5, 64}), eye, {0, 0, 0}, size);
    ASSERT_FALSE(patches.empty());
    const float cell = 128.0f / 256.0f;
    for (const TerrainPatch& p : patches) {
        const float farX = static_cast<float>(p.x + TerrainTiles::kPatchCells * p.step) * cell;
        EXPECT_GT(farX, 60.0f) << "a patch wholly behind the camera at x " << p.x;
        if (p.step == 1) {
            EXPECT_LT(std::abs(static_cast<float>(p.x) * cell - 64.0f), 40.0f) << "full detail only near the camera";
        }
    }
    bool detailedUnderTheCamera = false;
    for (const TerrainPatch& p : patches) {
        const int span = TerrainTiles::kPatchCells * p.step;
        if (p.x <= 128 && 128 < p.x + span && p.z <= 128 && 128 < p.z + span) detailedUnderTheCamera = p.step == 1;
    }
    EXPECT_TRUE(detailedUnderTheCamera);
}

// The economy ground draws a flat patch whole however near it is; a dug one still splits to
// full detail round the camera, and every cell is still drawn once.
TEST(TerrainTiles, FlatPatchesAreDrawnWholeWhenAskedAndDugOnesSplit) {
    TerrainTiles tiles;
    tiles.Reset(257, 257);
    std::vector<float> heights(257u * 257u, 0.5f);
    tiles.Refresh(heights.data(), 0, 0, 257, 257);
    const glm::vec3 size(128, 10, 128);
    const glm::vec3 eye(64, 7, 64);
    const glm::mat4 view = View(eye, {128, 5, 64});
    const auto flat = tiles.Select(view, eye, {0, 0, 0}, size, TerrainTiles::kDetail, true);
    ASSERT_EQ(flat.size(), 1u) << "one patch over the whole flat map";
    EXPECT_EQ(flat[0].step, 1 << (tiles.Levels() - 1));

    for (int z = 126; z < 132; ++z) {
        for (int x = 126; x < 132; ++x) heights[static_cast<size_t>(z) * 257 + x] = 0.3f;
    }
    tiles.Refresh(heights.data(), 126, 126, 6, 6);
    const auto dug = tiles.Select(view, eye, {0, 0, 0}, size, TerrainTiles::kDetail, true);
    bool fineOverThePit = false;
    for (const TerrainPatch& p : dug) {
        const int span = TerrainTiles::kPatchCells * p.step;
        if (p.x <= 128 && 128 < p.x + span && p.z <= 128 && 128 < p.z + span) fineOverThePit = p.step == 1;
    }
    EXPECT_TRUE(fineOverThePit);
    const auto covered = Coverage(dug, 257);
    const int cell = static_cast<int>((64.0f + 10.0f) / 0.5f);  // just ahead of the camera
    EXPECT_EQ(covered[static_cast<size_t>(128) * 256 + static_cast<size_t>(cell)], 1);
}

// A dug pit deepens the bounds (and the skirts) of the patches over it, and only those.
TEST(TerrainTiles, ADugBlockWidensTheBoundsOfItsPatchesOnly) {
    TerrainTiles tiles;
    tiles.Reset(257, 257);
    std::vector<float> heights(257u * 257u, 0.5f);
    tiles.Refresh(heights.data(), 0, 0, 257, 257);
    for (int z = 40; z < 50; ++z) {
        for (int x = 40; x < 50; ++x) heights[static_cast<size_t>(z) * 257 + x] = 0.1f;
    }
    tiles.Refresh(heights.data(), 40, 40, 10, 10);
    const glm::vec3 eye(40, 30, 20);
    const auto patches = tiles.Select(View(eye, {40, 0, 60}), eye, {0, 0, 0}, {256, 10, 256});
    for (const TerrainPatch& p : patches) {
        const int span = TerrainTiles::kPatchCells * p.step;
        const bool overPit = p.x < 50 && 40 < p.x + span + 1 && p.z < 50 && 40 < p.z + span + 1;
        if (overPit) {
            EXPECT_NEAR(p.skirt, 4.0f, 1e-3f);
        } else {
            EXPECT_NEAR(p.skirt, 0.3f, 1e-3f) << p.x << "," << p.z;
        }
    }
}

}  // namespace
