/*
 * Picks the first sky found that is active and enabled, or null.
 */
#include "Sky.h"

#include "platform/core/World.h"

namespace engine {

Sky* Sky::Active(World& world) {
    for (Sky* s : world.FindAllComponents<Sky>()) {
        if (s->IsActiveAndEnabled()) return s;
    }
    return nullptr;
}

}  // namespace engine
