#pragma once
// Which parts of a terrain to draw, and how finely: the map is a quadtree of square patches,
// each drawn as one 32 × 32 grid whose step (in samples) doubles with every level up. A patch
// outside the camera's view is left out; one far enough away is drawn whole at its coarse step,
// a near one is split into four. So the triangles drawn follow what the camera sees, not the
// map's resolution. Heights' least and greatest per patch bound the culling boxes and the
// skirts that hide the seams between neighbours of different steps.
//
// No GL here: the drawer feeds it heights and asks for patches.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Frustum;

struct TerrainPatch {
    int x = 0;  // first sample column and row
    int z = 0;
    int step = 1;      // samples between neighbouring vertices
    float skirt = 0;   // metres the edges hang down to close seams
};

class TerrainTiles {
public:
    static constexpr int kPatchCells = 32;
    // A patch is fine enough once its step in metres is below this share of its distance.
    static constexpr float kDetail = 0.04f;

    // A map of width × height samples; every patch bound is unknown until Refresh.
    void Reset(int width, int height);
    // The samples of a block changed (heights 0..1, row by row, the whole map).
    void Refresh(const float* heights, int x, int z, int width, int height);

    // Patches to draw for a camera. origin: the map's corner in the world; size: its extent
    // (x, height range, z).
    // detail: as kDetail; a larger share draws far patches coarser. flatWhole: a patch whose
    // samples all lie at one height is drawn at its own step however near it is (it looks the
    // same; the software renderer pays for every triangle).
    std::vector<TerrainPatch> Select(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& origin,
                                     const glm::vec3& size, float detail = kDetail, bool flatWhole = false) const;

    int Levels() const { return static_cast<int>(levels_.size()); }
    // The lowest sample of the whole map (0..1 of the height range), as of the last Refresh.
    float Lowest() const { return levels_.empty() ? 0.0f : levels_.back().bounds[0].low; }
    float Highest() const { return levels_.empty() ? 1.0f : levels_.back().bounds[0].high; }

private:
    struct Bound {
        float low = 0;   // 0..1 of the height range
        float high = 1;
    };
    struct Level {
        int columns = 0;  // patches across at this level
        int rows = 0;
        std::vector<Bound> bounds;
        Bound& At(int c, int r) { return bounds[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)]; }
        const Bound& At(int c, int r) const {
            return bounds[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
        }
    };
    void Visit(int level, int c, int r, const Frustum& view, const glm::vec3& eye, const glm::vec3& origin,
               const glm::vec3& size, float detail, bool flatWhole, std::vector<TerrainPatch>& out) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Level> levels_;  // [0]: patches of 32 cells; the last: one patch over the map
};

}  // namespace engine
