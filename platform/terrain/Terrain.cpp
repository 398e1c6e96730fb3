/*
 * Turns world points into surface heights relative to the object's position, and tracks one active
 * terrain in a static reference that enabling takes and disabling passes on.
 */
#include "Terrain.h"

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
Ref<Terrain>& ActiveRef() {
    static Ref<Terrain> active;
    return active;
}
}  // namespace

float Terrain::SampleHeight(const glm::vec3& worldPosition) const {
    glm::vec3 corner = transform().Position();
    return corner.y + data_->InterpolatedHeight(worldPosition.x - corner.x, worldPosition.z - corner.z);
}

Terrain* Terrain::Active() { return ActiveRef().Get(); }

void Terrain::OnEnable() { ActiveRef() = this; }

void Terrain::OnDisable() {
    // A terrain that another has already replaced leaves the active one alone.
    if (ActiveRef().Get() != this) return;
    // Hand over to another terrain still enabled, if there is one.
    ActiveRef().Reset();
    for (Terrain* t : World::Get().FindAllComponents<Terrain>()) {
        if (t != this && t->IsActiveAndEnabled()) ActiveRef() = t;
    }
}

}  // namespace engine
