#include "FollowCamera.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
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

glm::vec3 FollowCamera::WantedPosition(const SceneObject& target) {
    const Transform& t = target.transform();
    glm::vec3 f = Flat(t.Forward());
    // Pointing straight up or down, the last heading still says where "behind" is.
    if (glm::length(f) > 1e-3f) heading_ = glm::normalize(f);
    float a = glm::radians(orbit_);
    // Turned round the target: positive orbit swings the camera to the machine's right.
    glm::vec3 right{heading_.z, 0.0f, -heading_.x};
    glm::vec3 back = -(heading_ * std::cos(a)) + right * std::sin(a);
    return t.Position() + back * distance + glm::vec3(0.0f, height, 0.0f);
}

glm::vec3 FollowCamera::LookPoint(const SceneObject& target) const {
    // Ahead of the machine along the way the camera looks, so the ground in front shows.
    glm::vec3 along = Flat(target.transform().Position() - transform().Position());
    along = glm::length(along) > 1e-3f ? glm::normalize(along) : heading_;
    return target.transform().Position() + along * lookAhead + glm::vec3(0.0f, lookHeight, 0.0f);
}

glm::vec3 FollowCamera::Unblocked(const SceneObject& target, const glm::vec3& wanted) const {
    glm::vec3 from = target.transform().Position() + glm::vec3(0.0f, height * 0.5f, 0.0f);
    glm::vec3 way = wanted - from;
    float length = glm::length(way);
    if (length < 1e-3f) return wanted;
    glm::vec3 dir = way / length;
    float travelled = 0.0f;
    // The machine's own parts are passed through; the first thing beyond them stops the camera.
    for (int i = 0; i < 6 && travelled < length; ++i) {
        RaycastHit hit;
        glm::vec3 start = from + dir * travelled;
        if (!Physics::Raycast(start, dir, hit, length - travelled, Physics::kAllLayers, QueryTriggers::Ignore)) break;
        if (!PartOf(hit.sceneObject(), target)) {
            float d = std::max(0.0f, travelled + hit.distance - clearance);
            return from + dir * d;
        }
        travelled += hit.distance + 0.05f;
    }
    return wanted;
}

void FollowCamera::Orbit(const SceneObject& target) {
    float before = orbit_;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && !dragging_ && !UserInterface::Raycast(touch.position)) {
            dragging_ = true;  // on the open screen: the view, not a control
            dragFinger_ = touch.fingerId;
        }
        if (!dragging_ || touch.fingerId != dragFinger_) continue;
        orbit_ += touch.deltaPosition.x * orbitPerPixel;
        if (touch.phase == TouchPhase::Ended) dragging_ = false;
    }
    if (!orbitAxis.empty()) orbit_ += Input::GetAxis(orbitAxis) * orbitAxisRate * Time::DeltaTime();
    orbit_ = std::remainder(orbit_, 360.0f);

    float dt = Time::DeltaTime();
    sinceOrbit_ = (orbit_ != before || dragging_) ? 0.0f : sinceOrbit_ + dt;
    glm::vec3 moved = target.transform().Position() - lastTargetPosition_;
    lastTargetPosition_ = target.transform().Position();
    bool driving = dt > 0.0f && glm::length(Flat(moved)) / dt > 1.0f;
    if (sinceOrbit_ >= returnDelay && driving) orbit_ *= std::exp(-returnRate * dt);
}

void FollowCamera::Retarget() {
    SceneObject* found = World::Get().FindWithTag(targetTag);
    target_ = found;
    if (!found) return;
    orbit_ = 0.0f;
    lastTargetPosition_ = found->transform().Position();
    transform().SetPosition(Unblocked(*found, WantedPosition(*found)));
    transform().LookAt(LookPoint(*found));
}

void FollowCamera::LateUpdate() {
    SceneObject* target = target_.Get();
    if (!target) return;
    Orbit(*target);
    glm::vec3 wanted = WantedPosition(*target);
    float k = 1.0f - std::exp(-followRate * Time::DeltaTime());
    Transform& t = transform();
    glm::vec3 next = t.Position() + (wanted - t.Position()) * k;
    // Never behind something solid, however the smoothing lags.
    t.SetPosition(Unblocked(*target, next));
    t.LookAt(LookPoint(*target));
}

}  // namespace engine
