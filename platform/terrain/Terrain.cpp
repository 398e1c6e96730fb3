/*
 * Samples the terrain's height at world points and, as terrains are enabled and disabled, keeps
 * track of which one is active in the world.
 */
#include "Terrain.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

float Terrain::SampleHeight(const glm::vec3& worldPosition) const {
    glm::vec3 corner = transform().Position();
    return corner.y + data_->InterpolatedHeight(worldPosition.x - corner.x, worldPosition.z - corner.z);
}

void Terrain::OnEnable() { world().Part<Terrains>().Enabled(*this); }

void Terrain::OnDisable() { world().Part<Terrains>().Disabled(*this); }

void Terrains::Disabled(Terrain& terrain) {
    if (active_.Get() != &terrain) return;
    active_.Reset();
    for (Terrain* t : world_.FindAllComponents<Terrain>()) {
        // There is no break, so with several terrains still enabled the last one found wins.
        if (t != &terrain && t->IsActiveAndEnabled()) active_ = t;
    }
}

}  // namespace engine
