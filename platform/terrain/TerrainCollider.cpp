#include "TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "Terrain.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// A heightfield over the terrain's own samples (0..1, so its bounds never change) whose
// ray-cast accelerator can be refreshed for one block instead of rebuilt whole.
class TerrainShape : public btHeightfieldTerrainShape {
public:
    static constexpr float kMargin = 0.04f;

    explicit TerrainShape(std::shared_ptr<TerrainData> data)
        : btHeightfieldTerrainShape(data->HeightmapWidth(), data->HeightmapHeight(), data->HeightSamples(), 0.0f,
                                    1.0f, 1, false),
          data_(std::move(data)) {
        // Without a margin, boxes rock on the triangle edges and never come to rest; with
        // it they rest this far above the surface (rays still meet the surface itself).
        setMargin(kMargin);
        buildAccelerator();
    }

    // Recomputes the height bounds of the accelerator's chunks that hold samples of the
    // block; a chunk also covers the first sample of the next one, hence the step back.
    void RefreshChunks(int x0, int z0, int x1, int z1) {
        if (m_vboundsGrid.size() == 0) return;
        int cs = m_vboundsChunkSize;
        int cx0 = std::max(0, (x0 - 1) / cs);
        int cz0 = std::max(0, (z0 - 1) / cs);
        int cx1 = std::min(m_vboundsGridWidth - 1, x1 / cs);
        int cz1 = std::min(m_vboundsGridLength - 1, z1 / cs);
        for (int cz = cz0; cz <= cz1; ++cz) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                int sx = cx * cs;
                int sz = cz * cs;
                Range r(getRawHeightFieldValue(sx, sz), getRawHeightFieldValue(sx, sz));
                for (int z = sz; z <= std::min(sz + cs, m_heightStickLength - 1); ++z) {
                    for (int x = sx; x <= std::min(sx + cs, m_heightStickWidth - 1); ++x) {
                        btScalar h = getRawHeightFieldValue(x, z);
                        r.min = std::min(r.min, h);
                        r.max = std::max(r.max, h);
                    }
                }
                m_vboundsGrid[cx + cz * m_vboundsGridWidth] = r;
            }
        }
    }

    // A body's contacts with the ground: every body over the terrain is paired with it (its
    // bounds are the whole height range), and Bullet would hand each triangle under the body's
    // box to the contact callback, which drops the ones wholly above or below the box. When the
    // accelerator's chunk bounds show that all of them are, none is handed over: the same
    // contacts, without the triangles. Other callbacks (sweeps) get every triangle as before.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        if (dynamic_cast<btConvexTriangleCallback*>(callback) && AllTrianglesOutside(aabbMin, aabbMax)) return;
        btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
    }

private:
    // True when the samples under the box (a sample more all round than Bullet visits) are all
    // below its bottom or all above its top, as the callback's triangle test sees their corners.
    bool AllTrianglesOutside(const btVector3& aabbMin, const btVector3& aabbMax) const {
        if (m_vboundsGrid.size() == 0 || m_upAxis != 1) return false;
        const btVector3 lo = aabbMin / m_localScaling + m_localOrigin;
        const btVector3 hi = aabbMax / m_localScaling + m_localOrigin;
        auto sample = [](btScalar v, int last) {
            return std::clamp(static_cast<int>(std::floor(std::clamp(v, btScalar(-1), btScalar(last + 1)))), 0, last);
        };
        const int x0 = sample(lo.x() - 1, m_heightStickWidth - 1), x1 = sample(hi.x() + 2, m_heightStickWidth - 1);
        const int z0 = sample(lo.z() - 1, m_heightStickLength - 1), z1 = sample(hi.z() + 2, m_heightStickLength - 1);
        const int cs = m_vboundsChunkSize;
        btScalar low = BT_LARGE_FLOAT, high = -BT_LARGE_FLOAT;
        for (int cz = z0 / cs; cz <= std::min(m_vboundsGridLength - 1, z1 / cs); ++cz) {
            for (int cx = x0 / cs; cx <= std::min(m_vboundsGridWidth - 1, x1 / cs); ++cx) {
                const Range& r = m_vboundsGrid[cx + cz * m_vboundsGridWidth];
                low = std::min(low, r.min);
                high = std::max(high, r.max);
            }
        }
        // A corner's height as Bullet makes it for the callback.
        const btScalar top = (high - m_localOrigin.y()) * m_localScaling.y();
        const btScalar bottom = (low - m_localOrigin.y()) * m_localScaling.y();
        return top < aabbMin.y() || bottom > aabbMax.y();
    }

    std::shared_ptr<TerrainData> data_;  // the samples the shape reads
};

}  // namespace

std::shared_ptr<TerrainData> TerrainCollider::Data() const {
    Terrain* t = GetComponent<Terrain>();
    return t ? t->SharedData() : nullptr;
}

void TerrainCollider::OnEnable() {
    listening_ = Data();
    if (!listening_) Log::Error("terrain collider on " + Name() + " has no terrain beside it");
    if (listening_) {
        listener_ = listening_->AddHeightListener(
            [this](const TerrainBlock& b) { Refresh(b.x, b.z, b.width, b.height); });
    }
    Collider::OnEnable();
}

void TerrainCollider::OnDisable() {
    Collider::OnDisable();
    if (listening_) listening_->RemoveHeightListener(listener_);
    listening_.reset();
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape() const {
    auto data = Data();
    if (!data) return std::make_unique<btEmptyShape>();
    return std::make_unique<TerrainShape>(std::move(data));
}

glm::vec3 TerrainCollider::ShapeScale(const glm::vec3&) const {
    auto data = Data();
    if (!data) return glm::vec3(1.0f);
    const glm::vec3& s = data->Size();
    return {s.x / static_cast<float>(data->HeightmapWidth() - 1), s.y,
            s.z / static_cast<float>(data->HeightmapHeight() - 1)};
}

glm::vec3 TerrainCollider::ShapeOrigin() const {
    auto data = Data();
    return data ? data->Size() * 0.5f : glm::vec3(0.0f);
}

void TerrainCollider::Refresh(int x, int z, int width, int height) {
    auto* shape = dynamic_cast<TerrainShape*>(BulletShape());
    if (!shape) return;
    shape->RefreshChunks(x, z, x + width - 1, z + height - 1);
    // Wake what rests on the block, with a sample of margin all round.
    const TerrainData& data = *listening_;
    glm::vec3 cell = ShapeScale(glm::vec3(1.0f));
    glm::vec3 corner = transform().Position();
    glm::vec3 min = corner + glm::vec3(static_cast<float>(x - 1) * cell.x, -1.0f, static_cast<float>(z - 1) * cell.z);
    glm::vec3 max = corner + glm::vec3(static_cast<float>(x + width) * cell.x, data.Size().y + 1.0f,
                                       static_cast<float>(z + height) * cell.z);
    world().Part<PhysicsWorld>().WakeBodiesOn(*this, min, max);
}

}  // namespace engine
