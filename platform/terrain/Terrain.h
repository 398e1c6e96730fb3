#pragma once
// The terrain of a scene: its data placed with its corner at the object's position (the
// object is not scaled or turned). The most recently enabled one is the active terrain.
#include <memory>

#include "TerrainData.h"
#include "platform/core/Component.h"

namespace engine {

class Terrain : public Component {
public:
    explicit Terrain(std::shared_ptr<TerrainData> data) : data_(std::move(data)) {}

    TerrainData& terrainData() const { return *data_; }
    const std::shared_ptr<TerrainData>& SharedData() const { return data_; }
    // World height of the surface under a world point (x and z are used).
    float SampleHeight(const glm::vec3& worldPosition) const;

    // Null when the scene has no enabled terrain.
    static Terrain* Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<TerrainData> data_;
};

}  // namespace engine
