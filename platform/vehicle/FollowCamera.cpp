#include "FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UserInterface.h"

namespace engine {

namespace {

bool PartOf(const SceneObject& object, const SceneObject& root) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        if (&t->sceneObject() == &root) return true;
    }
    return false;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

const Transform& FollowCamera::Facing(const SceneObject& target) const {
    if (!facing.empty()) {
        if (const Transform* child = target.transform().Find(facing)) return *child;
    }
    return target.transform();
}

glm::vec3 FollowCamera::WantedPosition(const SceneObject& target) {
    glm::vec3 f = Flat(Facing(target).Forward());
    // Pointing straight up or down, the last heading still says where "behind" is.
    if (glm::length(f) > 1e-3f) heading_ = glm::normalize(f);
    float a = glm::radians(orbit_);
    // Turned round the target: positive orbit swings the camera to the machine's right.
    glm::vec3 right{heading_.z, 0.0f, -heading_.x};
    glm::vec3 back = -(heading_ * std::cos(a)) + right * std::sin(a);
    return target.transform().Position() + back * distance + glm::vec3(0.0f, height, 0.0f);
}

glm::vec3 FollowCamera::LookPoint(const SceneObject& target) const {
    // Ahead of the machine along the way the camera looks, so the ground in front shows.
    glm::vec3 along = Flat(target.transform().Position() - transform().Position());
    along = glm::length(along) > 1e-3f ? glm::normalize(along) : heading_;
    return target.transform().Position() + along * lookAhead + glm::vec3(0.0f, lookHeight, 0.0f);
}

glm::vec3 FollowCamera::Pivot(const SceneObject& target) const {
    return target.transform().Position() + glm::vec3(0.0f, height * 0.5f, 0.0f);
}

float FollowCamera::Reach(const SceneObject& target, const glm::vec3& wanted) const {
    glm::vec3 from = Pivot(target);
    glm::vec3 way = wanted - from;
    float length = glm::length(way);
    if (length < 1e-3f) return length;
    glm::vec3 dir = way / length;
    // Rays along the line and round it, as wide as the clearance: a wall met at a slant stops
    // the camera before the view slips through it.
    glm::vec3 side = glm::cross(dir, glm::vec3(0.0f, 1.0f, 0.0f));
    side = glm::length(side) > 1e-3f ? glm::normalize(side) : glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 up = glm::cross(side, dir);
    float reach = length;
    for (glm::vec3 offset : {glm::vec3(0.0f), side, -side, up, -up}) {
        glm::vec3 origin = from + offset * clearance;
        float travelled = 0.0f;
        // The machine's own parts are passed through; the first thing beyond them stops the camera.
        for (int i = 0; i < 6 && travelled < reach; ++i) {
            RaycastHit hit;
            if (!world().Part<Physics>().Raycast(origin + dir * travelled, dir, hit, reach - travelled, obstacleLayers,
                                  QueryTriggers::Ignore)) {
                break;
            }
            if (!PartOf(hit.sceneObject(), target)) {
                reach = std::min(reach, std::max(0.0f, travelled + hit.distance - clearance));
                break;
            }
            travelled += hit.distance + 0.05f;
        }
    }
    return reach;
}

glm::vec3 FollowCamera::AboveGround(const SceneObject& target, glm::vec3 at) const {
    // From as high as the pivot (or the camera, if higher) straight down past the camera.
    float top = std::max(at.y, Pivot(target).y) + clearance;
    glm::vec3 origin{at.x, top, at.z};
    float travelled = 0.0f;
    for (int i = 0; i < 6; ++i) {
        RaycastHit hit;
        float left = top - at.y + clearance - travelled;
        if (left <= 0.0f) break;
        if (!world().Part<Physics>().Raycast(origin - glm::vec3(0.0f, travelled, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit, left,
                              Physics::kAllLayers, QueryTriggers::Ignore)) {
            break;
        }
        if (!PartOf(hit.sceneObject(), target)) {
            at.y = std::max(at.y, hit.point.y + clearance);
            break;
        }
        travelled += hit.distance + 0.05f;
    }
    return at;
}

glm::vec3 FollowCamera::Place(const SceneObject& target, const glm::vec3& wanted, bool jump) {
    glm::vec3 from = Pivot(target);
    float length = glm::length(wanted - from);
    if (length < 1e-3f) return AboveGround(target, wanted);
    glm::vec3 dir = (wanted - from) / length;
    float blocked = Reach(target, wanted);
    // Never behind something solid, however the smoothing lags; out again only gradually, so
    // an edge caught on one frame and missed on the next does not make it jump.
    bool heldIn = reach_ < lastLength_ - 0.05f;
    if (jump || blocked < reach_ || !heldIn) {
        reach_ = blocked;
    } else {
        reach_ += (blocked - reach_) * (1.0f - std::exp(-pullOutRate * world().time().DeltaTime()));
    }
    lastLength_ = length;
    return AboveGround(target, from + dir * std::min(reach_, length));
}

void FollowCamera::Orbit(const SceneObject& target) {
    float before = orbit_;
    auto& input = world().Part<Input>();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began && !dragging_ && !world().Part<UserInterface>().Raycast(touch.position)) {
            dragging_ = true;  // on the open screen: the view, not a control
            dragFinger_ = touch.fingerId;
        }
        if (!dragging_ || touch.fingerId != dragFinger_) continue;
        orbit_ += touch.deltaPosition.x * orbitPerPixel;
        if (touch.phase == TouchPhase::Ended) dragging_ = false;
    }
    if (!orbitAxis.empty()) orbit_ += input.Axis(orbitAxis) * orbitAxisRate * world().time().DeltaTime();
    orbit_ = std::remainder(orbit_, 360.0f);

    float dt = world().time().DeltaTime();
    sinceOrbit_ = (orbit_ != before || dragging_) ? 0.0f : sinceOrbit_ + dt;
    glm::vec3 moved = target.transform().Position() - lastTargetPosition_;
    lastTargetPosition_ = target.transform().Position();
    bool driving = dt > 0.0f && glm::length(Flat(moved)) / dt > 1.0f;
    if (sinceOrbit_ >= returnDelay && driving) orbit_ *= std::exp(-returnRate * dt);
}

void FollowCamera::Retarget() {
    SceneObject* found = world().FindWithTag(targetTag);
    target_ = found;
    if (!found) return;
    orbit_ = 0.0f;
    lastTargetPosition_ = found->transform().Position();
    transform().SetPosition(Place(*found, WantedPosition(*found), true));
    transform().LookAt(LookPoint(*found));
}

void FollowCamera::LateUpdate() {
    SceneObject* target = target_.Get();
    if (!target) return;
    Orbit(*target);
    glm::vec3 wanted = WantedPosition(*target);
    float k = 1.0f - std::exp(-followRate * world().time().DeltaTime());
    Transform& t = transform();
    glm::vec3 next = t.Position() + (wanted - t.Position()) * k;
    t.SetPosition(Place(*target, next, false));
    t.LookAt(LookPoint(*target));
}

}  // namespace engine
