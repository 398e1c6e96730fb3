#pragma once
// The terrain of a scene: its data placed with its corner at the object's position (the
// object is not scaled or turned). The most recently enabled one in a world is its active
// terrain (`world().Part<engine::Terrains>().Active()`).
#include <memory>

#include "TerrainData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class World;

class Terrain : public Component {
public:
    explicit Terrain(std::shared_ptr<TerrainData> data) : data_(std::move(data)) {}

    TerrainData& terrainData() const { return *data_; }
    const std::shared_ptr<TerrainData>& SharedData() const { return data_; }
    // World height of the surface under a world point (x and z are used).
    float SampleHeight(const glm::vec3& worldPosition) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<TerrainData> data_;
};

// A world's terrains, a part of the world: which one is active.
class Terrains {
public:
    explicit Terrains(World& world) : world_(world) {}

    // Null when the world has no enabled terrain.
    Terrain* Active() const { return active_.Get(); }

private:
    friend class Terrain;
    void Enabled(Terrain& terrain) { active_ = &terrain; }
    // Hands over to another terrain still enabled, if there is one.
    void Disabled(Terrain& terrain);

    World& world_;
    Ref<Terrain> active_;
};

}  // namespace engine
