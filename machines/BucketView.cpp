#include "BucketView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CarController.h"
#include "DumperTruckTasks.h"
#include "ExcavatorDiging.h"
#include "LevelFlow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// The truck's bed nearest the machine within reach, else the task's target (the wall).
bool Job(const engine::World& world, const glm::vec3& machine, float reach, glm::vec3& job) {
    bool found = false;
    float nearest = reach;
    for (DumperTruckTasks* z : world.FindAllComponents<DumperTruckTasks>()) {
        if (!z->IsActiveAndEnabled()) continue;
        float d = glm::distance(Flat(z->transform().Position()), Flat(machine));
        if (d < nearest) {
            nearest = d;
            job = z->transform().Position();
            found = true;
        }
    }
    if (found) return true;
    LevelFlow* flow = LevelFlow::current.Get();
    engine::SceneObject* target = flow ? flow->TaskTarget(machine) : nullptr;
    if (!target || glm::distance(Flat(target->transform().Position()), Flat(machine)) > reach) return false;
    job = target->transform().Position();
    return true;
}

}  // namespace

void BucketView::LateUpdate() {
    CarController* car = CarController::instance.Get();
    ExcavatorDiging* scoop = ExcavatorDiging::insance.Get();
    engine::FollowCamera* cam = follow.Get();
    LevelFlow* manager = LevelFlow::current.Get();
    // Only while the camera follows the excavator (not the truck of a relay, not the worker).
    bool wanted = car && scoop && cam && manager && !manager->DriveMode() && car->sceneObject().ActiveInHierarchy() &&
                  cam->Target() == &car->sceneObject();
    // The follow camera steps aside while this one frames, and picks up from here after.
    if (cam && cam->Enabled() == wanted) cam->SetEnabled(!wanted);
    framing_ = wanted;
    if (!wanted) return;

    const engine::Transform& tracks = car->transform();
    glm::vec3 machine = tracks.Position() + glm::vec3(0.0f, 1.5f, 0.0f);
    std::vector<glm::vec3> points{machine, scoop->transform().Position()};
    glm::vec3 job;
    bool hasJob = Job(world(), tracks.Position(), jobReach, job);
    if (hasJob) points.push_back(job);
    glm::vec3 low = points.front(), high = points.front();
    for (const glm::vec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::vec3 centre = (low + high) * 0.5f;

    // Behind the tracks and a little off towards the side a job beside the machine lies on (the
    // cab's side when it is ahead): a truck's bed is seen from behind its tail, past the boom
    // swung over it, and the dig in front still shows beside the truck.
    glm::vec2 ahead = Flat(tracks.Forward());
    ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : glm::vec2(0.0f, 1.0f);
    glm::vec2 right{ahead.y, -ahead.x};
    float side = hasJob && glm::dot(Flat(job - tracks.Position()), right) > 0.5f ? 1.0f : -1.0f;
    float a = glm::radians(sideAngle);
    glm::vec2 away = -ahead * std::cos(a) + right * (side * std::sin(a));

    const auto* camera = GetComponent<engine::Camera>();
    float halfView = glm::radians((camera ? camera->fieldOfView : 60.0f) * 0.5f);
    float span = glm::distance(low, high) * margin + 2.0f;
    float distance = std::max(minDistance, span * 0.5f / std::tan(halfView));
    float p = glm::radians(pitch);
    glm::vec3 wantedAt = centre + glm::vec3(away.x, 0.0f, away.y) * (distance * std::cos(p)) +
                         glm::vec3(0.0f, distance * std::sin(p), 0.0f);
    float k = 1.0f - std::exp(-followRate * world().time().DeltaTime());
    engine::Transform& t = transform();
    t.SetPosition(t.Position() + (wantedAt - t.Position()) * k);
    // Always the same way down the tracks' line, wherever the framing has got to: the picture
    // slides with the bucket instead of turning after it.
    t.LookAt(t.Position() + (centre - wantedAt));
}

}  // namespace game
