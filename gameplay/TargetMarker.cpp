#include "TargetMarker.h"

#include <cmath>

#include "SiteTarget.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace game {

void TargetMarker::LateUpdate() {
    SiteTarget* site = SiteTarget::instance.Get();
    engine::SceneObject* player = engine::World::Get().FindWithTag("Player");
    glm::vec3 from = player ? player->transform().Position() : transform().Position();
    engine::SceneObject* target = site ? site->Target(from) : nullptr;
    engine::SetActive(look, target != nullptr);
    if (!target) return;
    phase_ += bobRate * engine::Time::DeltaTime();
    glm::vec3 at = target->transform().Position();
    transform().SetPosition(at + glm::vec3(0.0f, height + bob * std::sin(phase_), 0.0f));
    glm::vec3 e = transform().EulerAngles();
    transform().SetEulerAngles({0.0f, e.y + turnRate * engine::Time::DeltaTime(), 0.0f});
}

}  // namespace game
