/*
 * Keeps a pyramid of height bounds over the map and walks it from the single top patch down to
 * choose what to draw. Reset sizes the levels and must come first; Refresh then recomputes the
 * bounds a changed block touches, the finest from samples and the coarser from their children.
 * Select only reads them, handing one output list through the recursive Visit.
 */
#include "TerrainTiles.h"

#include <algorithm>
#include <cmath>

#include "Frustum.h"

namespace engine {

void TerrainTiles::Reset(int width, int height) {
    // At least two samples each way, so there is one cell to draw and Visit never divides by zero.
    width_ = std::max(width, 2);
    height_ = std::max(height, 2);
    levels_.clear();
    // Patches needed to cover width - 1 cells, rounded up: 33 samples make 32 cells and one patch,
    // 34 samples need two.
    int columns = (width_ - 2) / kPatchCells + 1;
    int rows = (height_ - 2) / kPatchCells + 1;
    for (;;) {
        Level level;
        level.columns = columns;
        level.rows = rows;
        level.bounds.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), Bound{});
        levels_.push_back(std::move(level));
        if (columns == 1 && rows == 1) break;
        // Rounding up keeps an odd last patch under a parent: 5 columns become 3, then 2, then 1.
        columns = (columns + 1) / 2;
        rows = (rows + 1) / 2;
    }
}

void TerrainTiles::Refresh(const float* heights, int x, int z, int width, int height) {
    if (levels_.empty() || width <= 0 || height <= 0) return;
    // Patches of the finest level that share a sample with the block (edges belong to both sides).
    const int c0 = std::max(0, (x - 1) / kPatchCells);
    // A block starting at sample 32 sits on a shared edge: (32 - 1) / 32 gives patch 0, so patches
    // 0 and 1 are both refreshed.
    const int r0 = std::max(0, (z - 1) / kPatchCells);
    Level& fine = levels_[0];
    const int c1 = std::min(fine.columns - 1, (x + width - 1) / kPatchCells);
    const int r1 = std::min(fine.rows - 1, (z + height - 1) / kPatchCells);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            Bound b{1e30f, -1e30f};
            // The end sample is included because neighbouring patches both draw it; the last patch
            // stops at the map's edge.
            const int xEnd = std::min(width_ - 1, (c + 1) * kPatchCells);
            const int zEnd = std::min(height_ - 1, (r + 1) * kPatchCells);
            for (int sz = r * kPatchCells; sz <= zEnd; ++sz) {
                const float* row = heights + static_cast<size_t>(sz) * static_cast<size_t>(width_);
                for (int sx = c * kPatchCells; sx <= xEnd; ++sx) {
                    b.low = std::min(b.low, row[sx]);
                    b.high = std::max(b.high, row[sx]);
                }
            }
            fine.At(c, r) = b;
        }
    }
    // Up the levels over the parents of what changed.
    int pc0 = c0, pr0 = r0, pc1 = c1, pr1 = r1;
    for (size_t l = 1; l < levels_.size(); ++l) {
        pc0 /= 2, pr0 /= 2, pc1 /= 2, pr1 /= 2;
        const Level& below = levels_[l - 1];
        Level& level = levels_[l];
        for (int r = pr0; r <= pr1; ++r) {
            for (int c = pc0; c <= pc1; ++c) {
                Bound b{1e30f, -1e30f};
                for (int k = 0; k < 4; ++k) {
                    int cc = c * 2 + (k & 1), rr = r * 2 + (k >> 1);
                    // With 5 columns below, parent 2 has child 4 but no child 5.
                    if (cc >= below.columns || rr >= below.rows) continue;
                    b.low = std::min(b.low, below.At(cc, rr).low);
                    b.high = std::max(b.high, below.At(cc, rr).high);
                }
                level.At(c, r) = b;
            }
        }
    }
}

std::vector<TerrainPatch> TerrainTiles::Select(const glm::mat4& viewProjection, const glm::vec3& eye,
                                               const glm::vec3& origin, const glm::vec3& size, float detail,
                                               bool flatWhole) const {
    std::vector<TerrainPatch> out;
    if (levels_.empty()) return out;
    const Frustum view(viewProjection);
    Visit(static_cast<int>(levels_.size()) - 1, 0, 0, view, eye, origin, size, detail, flatWhole, out);
    return out;
}

void TerrainTiles::Visit(int level, int c, int r, const Frustum& view, const glm::vec3& eye,
                         const glm::vec3& origin, const glm::vec3& size, float detail, bool flatWhole,
                         std::vector<TerrainPatch>& out) const {
    const Level& here = levels_[static_cast<size_t>(level)];
    if (c >= here.columns || r >= here.rows) return;
    const int step = 1 << level;
    const int span = kPatchCells * step;  // samples across the patch
    const int x = c * span;
    const int z = r * span;
    const glm::vec2 cell(size.x / static_cast<float>(width_ - 1), size.z / static_cast<float>(height_ - 1));
    const Bound& b = here.At(c, r);
    // The skirt is as deep as the patch's own height range, but at least 0.3; the box below is
    // lowered by it so that a visible skirt is not culled.
    const float skirt = std::max(0.3f, (b.high - b.low) * size.y);
    const glm::vec3 lo = origin + glm::vec3(static_cast<float>(x) * cell.x, b.low * size.y - skirt, static_cast<float>(z) * cell.y);
    const glm::vec3 hi = origin + glm::vec3(static_cast<float>(std::min(x + span, width_ - 1)) * cell.x, b.high * size.y,
                                            static_cast<float>(std::min(z + span, height_ - 1)) * cell.y);
    if (view.Outside(lo, hi)) return;
    // Per axis, the gap between eye and box, zero where the eye is within its extent. Inside the
    // box the distance is 0, so only level 0 or a flat patch can stop the descent.
    const float distance = glm::length(glm::max(glm::max(lo - eye, eye - hi), glm::vec3(0.0f)));
    const float stepMetres = static_cast<float>(step) * std::max(cell.x, cell.y);
    const bool flat = flatWhole && (b.high - b.low) * size.y < 0.005f;
    // With samples 1 m apart and detail 0.04, step 4 is accepted from 100 m away, since 100 * 0.04
    // = 4.
    if (level == 0 || flat || stepMetres <= distance * detail) {
        out.push_back({x, z, step, skirt});
        return;
    }
    // Bit 0 of k picks the column and bit 1 the row; children past the map's edge return at once.
    for (int k = 0; k < 4; ++k) {
        Visit(level - 1, c * 2 + (k & 1), r * 2 + (k >> 1), view, eye, origin, size, detail, flatWhole, out);
    }
}

}  // namespace engine
