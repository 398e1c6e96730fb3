/*
 * Takes the first Sky the world lists that is active and enabled.
 */
#include "Sky.h"

#include "platform/core/World.h"

namespace engine {

Sky* Sky::Active() {
    for (Sky* s : World::Get().FindAllComponents<Sky>()) {
        if (s->IsActiveAndEnabled()) return s;
    }
    return nullptr;
}

}  // namespace engine
