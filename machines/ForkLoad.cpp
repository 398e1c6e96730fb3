#include "ForkLoad.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Forklift.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace game {

namespace {

// Where a pallet's foot rests in the plate's frame: its deck lies on the plate's top.
constexpr float kRestingHeight = -0.16f;

}  // namespace

Forklift* ForkLoad::Lift() const { return GetComponent<Forklift>(); }

bool ForkLoad::ForkRaised(float by) const {
    Forklift* lift = Lift();
    return lift && lift->fork && lift->fork->transform().LocalPosition().z > lift->forkMaxDown + by;
}

engine::SceneObject* ForkLoad::BoxOnFork() const {
    Forklift* lift = Lift();
    engine::SceneObject* plate = lift ? lift->fork2.Get() : nullptr;
    if (!plate) return nullptr;
    for (engine::SceneObject* box : world().FindAllWithTag("cement")) {
        // The pallet's foot in the plate's frame: the fork well into its gap (the plate reaches
        // 1.17 m ahead), and the deck on the plate or just over it.
        glm::vec3 at = plate->transform().ToLocal(box->transform().Position());
        if (std::abs(at.x) < 0.5f && at.z > 0.3f && at.z < 1.3f && at.y > -0.4f && at.y < 0.15f) return box;
    }
    return nullptr;
}

// A pallet the low fork comes at nearly in line slides across onto the fork's line and turns
// square to it, so a fork a little off still goes into a gap instead of butting a block.
void ForkLoad::LineUp(const engine::SceneObject& plate) {
    if (ForkRaised(liftedBy)) return;
    const engine::Transform& p = plate.transform();
    for (engine::SceneObject* box : world().FindAllWithTag("cement")) {
        auto* body = box->GetComponent<engine::RigidBody>();
        if (!body || body->IsKinematic()) continue;
        glm::vec3 at = p.ToLocal(box->transform().Position());
        if (std::abs(at.x) > lineUpReach || at.z < 0.0f || at.z > 2.8f || at.y < -0.4f || at.y > 0.15f) continue;
        glm::vec3 across = p.ToWorldDirection({1.0f, 0.0f, 0.0f});
        glm::vec3 v = body->Velocity();
        body->SetVelocity(v + across * (-at.x * catchRate - glm::dot(v, across)));
        // Square to the fork whichever side it comes from: the nearest quarter turn.
        glm::vec3 f = box->transform().Forward();
        glm::vec3 want = p.Forward();
        float yaw = std::atan2(glm::cross(f, want).y, glm::dot(f, want));
        constexpr float kQuarter = glm::half_pi<float>();
        yaw -= kQuarter * std::round(yaw / kQuarter);
        body->SetAngularVelocity({0.0f, yaw * catchRate, 0.0f});
    }
}

void ForkLoad::PhysicsUpdate() {
    Forklift* lift = Lift();
    engine::SceneObject* plate = lift ? lift->fork2.Get() : nullptr;
    if (!plate) return;
    float dt = engine::Time::PhysicsStep();
    glm::vec3 plateAt = plate->transform().Position();
    glm::vec3 plateSpeed = havePlate_ && dt > 0.0f ? (plateAt - lastPlate_) / dt : glm::vec3(0.0f);
    lastPlate_ = plateAt;
    havePlate_ = true;

    engine::SceneObject* box = held_.Get();
    if (box && (lift->Fokr_down || BoxOnFork() != box)) box = nullptr;  // let go
    if (!box && !lift->Fokr_down && ForkRaised(liftedBy)) box = BoxOnFork();
    held_ = box;
    if (!box) {
        LineUp(*plate);
        return;
    }
    auto* body = box->GetComponent<engine::RigidBody>();
    if (!body || body->IsKinematic()) return;

    // Its place: as far along the fork as it sits, across its middle, level and square.
    const engine::Transform& p = plate->transform();
    glm::vec3 local = p.ToLocal(box->transform().Position());
    glm::vec3 wanted = p.ToWorld({0.0f, kRestingHeight, local.z});
    float k = catchRate;
    body->SetVelocity(plateSpeed + (wanted - box->transform().Position()) * k);
    glm::quat error = p.Rotation() * glm::inverse(box->transform().Rotation());
    if (error.w < 0.0f) error = -error;
    float angle = 2.0f * std::acos(std::min(error.w, 1.0f));
    glm::vec3 axis = angle > 1e-4f ? glm::normalize(glm::vec3(error.x, error.y, error.z)) : glm::vec3(0.0f);
    auto* machine = lift->sceneObject().GetComponent<engine::RigidBody>();
    glm::vec3 turning = machine ? machine->AngularVelocity() : glm::vec3(0.0f);
    body->SetAngularVelocity(turning + axis * (angle * k));
}

}  // namespace game
