#include "ForkView.h"

#include <algorithm>
#include <cmath>

#include "machines/Forklift.h"
#include "ForkliftGuide.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void ForkView::LateUpdate() {
    ForkliftGuide* guide = ForkliftGuide::instance.In(world());
    engine::FollowCamera* cam = follow.Get();
    Forklift* lift = world().FindComponent<Forklift>();
    engine::SceneObject* fork = lift ? lift->fork2.Get() : nullptr;
    bool wanted = guide && cam && fork && cam->Target() == &lift->sceneObject();
    // The follow camera steps aside while this one frames.
    if (cam && cam->Enabled() == wanted) cam->SetEnabled(!wanted);
    framing_ = wanted;
    if (!wanted) return;

    glm::vec3 forkAt = fork->transform().Position() + lift->transform().Forward() * 0.6f;
    engine::SceneObject* target = guide->Target();
    glm::vec3 targetAt = target ? target->transform().Position() : forkAt;
    glm::vec3 way = guide->Approach();
    glm::vec2 in{way.x, way.z};
    in = glm::length(in) > 1e-3f ? glm::normalize(in) : glm::vec2(0.0f, 1.0f);
    float side = glm::radians(sideAngle);
    // Behind the way in, turned a little to its right.
    glm::vec2 away{-(in.x * std::cos(side) - in.y * std::sin(side)), -(in.x * std::sin(side) + in.y * std::cos(side))};
    // The machine, its fork, the target and the way into it (where the fork lines up): the
    // middle of the ground they take up, and its size.
    glm::vec3 machineAt = lift->transform().Position();
    glm::vec3 entry = targetAt - glm::vec3(in.x, 0.0f, in.y) * entryLength;
    glm::vec3 low = glm::min(glm::min(glm::min(forkAt, targetAt), machineAt), entry);
    glm::vec3 high = glm::max(glm::max(glm::max(forkAt, targetAt), machineAt), entry);
    glm::vec3 centre = (low + high) * 0.5f;
    float span = glm::length(glm::vec2(high.x - low.x, high.z - low.z)) + 2.0f;
    float distance = std::max(minDistance, span * spanScale);
    float p = glm::radians(pitch);
    glm::vec3 wantedAt = centre + glm::vec3(away.x, 0.0f, away.y) * (distance * std::cos(p)) +
                         glm::vec3(0.0f, distance * std::sin(p), 0.0f);
    engine::Transform& t = transform();
    float k = placed_ ? 1.0f - std::exp(-followRate * world().time().DeltaTime()) : 1.0f;
    placed_ = true;
    t.SetPosition(t.Position() + (wantedAt - t.Position()) * k);
    look_ += (centre - look_) * k;
    t.LookAt(look_);
}

}  // namespace game
