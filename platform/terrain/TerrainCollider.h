#pragma once
// The solid surface of the Terrain on the same object, on the very same height samples:
// a written block is solid at the next physics step (and to ray casts at once). Only the
// written block is refreshed, and resting bodies above it are woken so they fall into a
// new crater instead of hanging over it.
#include <memory>

#include "platform/physics/Collider.h"

namespace engine {

class TerrainData;

class TerrainCollider : public Collider {
public:
    TerrainCollider() = default;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    // The grid spacing and height range, whatever the object's scale.
    glm::vec3 ShapeScale(const glm::vec3& lossyScale) const override;
    // Bullet centres a heightfield on its bounds; the terrain's corner is at the origin.
    glm::vec3 ShapeOrigin() const override;

private:
    std::shared_ptr<TerrainData> Data() const;
    void Refresh(int x, int z, int width, int height);

    std::shared_ptr<TerrainData> listening_;
    int listener_ = 0;
};

}  // namespace engine
