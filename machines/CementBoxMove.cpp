/*
 * Records the starting position once, then steps back towards it on every update.
 */
#include "CementBoxMove.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void CementBoxMove::OnStart() {
    instance.Set(world(), this);
    firstpoint = transform().Position();
}

void CementBoxMove::Update() {
    glm::vec3 at = transform().Position();
    glm::vec3 to = firstpoint - at;
    float distance = glm::length(to);
    float step = speed * world().time().DeltaTime();
    // Landing once distance <= step prevents overshoot and avoids dividing by zero at rest.
    transform().SetPosition(distance <= step ? firstpoint : at + to * (step / distance));
}

}  // namespace game
