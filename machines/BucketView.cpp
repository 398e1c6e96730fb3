#include "BucketView.h"

#include <algorithm>
#include <cmath>

#include "CarController.h"
#include "DumperTruckTasks.h"
#include "ExcavatorDiging.h"
#include "gameplay/GameMangere.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// Whether a point lies over the zone's box, seen from above.
bool Over(const DumperTruckTasks& zone, const glm::vec3& point) {
    const auto* box = zone.GetComponent<engine::BoxCollider>();
    glm::vec3 local = glm::inverse(zone.transform().LocalToWorld()) * glm::vec4(point, 1.0f);
    glm::vec3 half = box ? box->Size() * 0.5f : glm::vec3(1.5f);
    glm::vec3 centre = box ? box->Center() : glm::vec3(0.0f);
    return std::abs(local.x - centre.x) <= half.x && std::abs(local.z - centre.z) <= half.z;
}

}  // namespace

bool BucketView::Wanted(glm::vec3& bucket, glm::vec3& other, glm::vec3& machine) {
    CarController* car = CarController::instance.Get();
    ExcavatorDiging* scoop = ExcavatorDiging::insance.Get();
    engine::FollowCamera* cam = follow.Get();
    if (!car || !scoop || !cam || !car->sceneObject().ActiveInHierarchy()) return false;
    // Only while the camera follows the excavator (not the truck of a relay, not the worker).
    if (cam->Target() != &car->sceneObject()) return false;
    bucket = scoop->transform().Position();
    machine = car->transform().Position();
    DumperTruckTasks* bed = nullptr;
    float nearest = bedReach;
    for (DumperTruckTasks* z : engine::World::Get().FindAllComponents<DumperTruckTasks>()) {
        if (!z->IsActiveAndEnabled()) continue;
        float d = glm::distance(Flat(z->transform().Position()), Flat(bucket));
        if (d < nearest) {
            nearest = d;
            bed = z;
        }
    }
    GameMangere* manager = GameMangere::instance.Get();
    bool toolMode = manager && !manager->InDriveMode;
    if (!toolMode && !(bed && Over(*bed, bucket))) return false;
    other = bed ? bed->transform().Position() : machine + glm::vec3(0.0f, 1.5f, 0.0f);
    pourFrom_ = bed && nearest <= pourReach ? bed : nullptr;
    return true;
}

// Seen from behind the arm and well off to one side (the side the camera is on already),
// so neither the house nor the boom, which runs along the arm's line, hides the bucket.
glm::vec2 BucketView::ArmView(const glm::vec3& bucket, const glm::vec3& machine, const glm::vec3& centre) const {
    glm::vec2 arm = Flat(bucket - machine);
    if (glm::length(arm) < 0.5f) arm = Flat(CarController::instance->transform().Forward());
    arm = glm::normalize(arm);
    float side = glm::radians(sideAngle);
    glm::vec2 left{-arm.x * std::cos(side) - arm.y * std::sin(side), arm.x * std::sin(side) - arm.y * std::cos(side)};
    glm::vec2 right{-arm.x * std::cos(side) + arm.y * std::sin(side), -arm.x * std::sin(side) - arm.y * std::cos(side)};
    glm::vec2 from = Flat(transform().Position() - centre);
    return glm::dot(from, left) >= glm::dot(from, right) ? left : right;
}

// Over the bed: from behind the truck's tail and a little off the excavator's side, so
// neither the truck's cab nor the excavator stands between the camera and the bed.
glm::vec2 BucketView::PourView(const glm::vec3& machine) const {
    const engine::Transform& bed = pourFrom_->transform();
    glm::vec2 tail = Flat(-bed.Forward());
    tail = glm::length(tail) > 1e-3f ? glm::normalize(tail) : glm::vec2(0.0f, -1.0f);
    glm::vec2 off = Flat(bed.Position() - machine);
    off -= tail * glm::dot(off, tail);
    off = glm::length(off) > 1e-3f ? glm::normalize(off) : glm::vec2(tail.y, -tail.x);
    float a = glm::radians(pourSideAngle);
    return glm::normalize(tail * std::cos(a) + off * std::sin(a));
}

void BucketView::LateUpdate() {
    glm::vec3 bucket, other, machine;
    bool wanted = Wanted(bucket, other, machine);
    if (engine::FollowCamera* cam = follow.Get()) {
        // The follow camera steps aside while this one frames, and picks up from here after.
        if (cam->Enabled() == wanted) cam->SetEnabled(!wanted);
    }
    framing_ = wanted;
    if (!wanted) return;
    glm::vec3 centre = (bucket + other) * 0.5f;
    glm::vec2 away = pourFrom_ ? PourView(machine) : ArmView(bucket, machine, centre);
    const auto* camera = GetComponent<engine::Camera>();
    float halfView = glm::radians((camera ? camera->fieldOfView : 60.0f) * 0.5f);
    float span = glm::distance(bucket, other) * margin + 2.0f;
    float distance = std::max(minDistance, span * 0.5f / std::tan(halfView));
    float p = glm::radians(pitch);
    glm::vec3 wantedAt = centre + glm::vec3(away.x, 0.0f, away.y) * (distance * std::cos(p)) +
                         glm::vec3(0.0f, distance * std::sin(p), 0.0f);
    float k = 1.0f - std::exp(-followRate * engine::Time::DeltaTime());
    engine::Transform& t = transform();
    t.SetPosition(t.Position() + (wantedAt - t.Position()) * k);
    t.LookAt(centre);
}

}  // namespace game
