/*
 * Hangs a marker over whatever SiteTarget names for the player's position. LateUpdate settles
 * first whether there is a target and stops there if not, so the bobbing and turning pause while
 * it is hidden. Only the child in look is scaled and switched off; this object carries position
 * and turn.
 */
#include "TargetMarker.h"

#include <algorithm>
#include <cmath>

#include "SiteTarget.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace game {

void TargetMarker::LateUpdate() {
    SiteTarget* site = SiteTarget::instance.In(world());
    engine::SceneObject* player = world().FindWithTag("Player");
    glm::vec3 from = player ? player->transform().Position() : transform().Position();
    engine::SceneObject* target = site ? site->Target(from) : nullptr;
    engine::SetActive(look, target != nullptr);
    if (!target) return;
    phase_ += bobRate * world().time().DeltaTime();
    glm::vec3 at = target->transform().Position();
    float scale = 1.0f;
    if (engine::Camera* camera = engine::Camera::Active(world()); camera && fullSizeDistance > 0.0f) {
        float d = glm::length(camera->transform().Position() - (at + glm::vec3(0.0f, height, 0.0f)));
        scale = std::clamp(d / fullSizeDistance, minScale, maxScale);
    }
    if (engine::SceneObject* drawn = look.Get()) drawn->transform().SetLocalScale(glm::vec3(scale));
    // Seen from 10 m the scale is 0.4: 4.5 * 0.4 = 1.8 is too low, so it hangs at 3.2. At scale
    // 0.9 it hangs at 4.05, and scales above 1 do not raise it past height.
    float over = std::max(height * std::min(scale, 1.0f), std::min(minHeight, height));
    transform().SetPosition(at + glm::vec3(0.0f, over + bob * scale * std::sin(phase_), 0.0f));
    glm::vec3 e = transform().EulerAngles();
    transform().SetEulerAngles({0.0f, e.y + turnRate * world().time().DeltaTime(), 0.0f});
}

}  // namespace game
