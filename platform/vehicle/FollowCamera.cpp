#include "FollowCamera.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

glm::vec3 FollowCamera::WantedPosition(const SceneObject& target) {
    const Transform& t = target.transform();
    glm::vec3 f = t.Forward();
    f.y = 0.0f;
    // Pointing straight up or down, the last heading still says where "behind" is.
    if (glm::length(f) > 1e-3f) heading_ = glm::normalize(f);
    return t.Position() - heading_ * distance + glm::vec3(0.0f, height, 0.0f);
}

void FollowCamera::Retarget() {
    SceneObject* found = World::Get().FindWithTag(targetTag);
    target_ = found;
    if (!found) return;
    transform().SetPosition(WantedPosition(*found));
    transform().LookAt(found->transform().Position() + glm::vec3(0.0f, lookHeight, 0.0f));
}

void FollowCamera::LateUpdate() {
    SceneObject* target = target_.Get();
    if (!target) return;
    glm::vec3 wanted = WantedPosition(*target);
    float k = 1.0f - std::exp(-followRate * Time::DeltaTime());
    Transform& t = transform();
    t.SetPosition(t.Position() + (wanted - t.Position()) * k);
    t.LookAt(target->transform().Position() + glm::vec3(0.0f, lookHeight, 0.0f));
}

}  // namespace engine
