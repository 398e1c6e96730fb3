/*
 * Watches the pose of the object tagged "Player" and returns it to its last good spot after an
 * unbroken stretch of trouble. Each physics step either adds to the time in trouble or, when the
 * machine is settled, records its position and yaw at intervals; PutBack works from that record. A
 * machine without a body, or with a kinematic one, is left alone, and as long as no spot has been
 * recorded trouble has no effect.
 */
#include "MachineRecovery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/terrain/Terrain.h"

namespace game {

namespace {

constexpr float kFallingSpeed = 2.0f;  // m/s down: not a place to come back to

float GroundUnder(engine::World& world, const glm::vec3& p) {
    engine::Terrain* terrain = world.Part<engine::Terrains>().Active();
    return terrain ? terrain->SampleHeight(p) : 0.0f;
}

// On its wheels: most of them touch the ground (a machine without wheels counts as standing).
bool OnItsWheels(engine::SceneObject& machine) {
    auto wheels = machine.GetComponentsInChildren<engine::WheelCollider>();
    long grounded = std::count_if(wheels.begin(), wheels.end(), [](auto* w) { return w->IsGrounded(); });
    // Half of the wheels is enough: 2 of 4 pass, 1 of 3 does not.
    return wheels.empty() || 2 * grounded >= static_cast<long>(wheels.size());
}

std::string Where(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

}  // namespace

bool MachineRecovery::InTrouble(const glm::vec3& position, const glm::quat& rotation) const {
    glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // up.y is the cosine of the tilt, so the default 0.3 means leaning more than about 73 degrees.
    return up.y < minUprightness || position.y < GroundUnder(world(), position) - belowGround;
}

void MachineRecovery::PhysicsUpdate() {
    engine::SceneObject* machine = world().FindWithTag("Player");
    if (machine != machine_.Get()) {
        // A new machine (or a hand-over): its own place is the first safe spot.
        machine_ = machine;
        spot_.reset();
        troubled_ = 0.0f;
        // Starts at the full interval, so the first settled step records a spot without waiting.
        sinceSpot_ = spotEvery;
    }
    if (!machine) return;
    auto* body = machine->GetComponent<engine::RigidBody>();
    if (!body || body->IsKinematic()) return;
    float dt = engine::Time::PhysicsStep();
    const engine::Transform& t = machine->transform();
    if (InTrouble(t.Position(), t.Rotation())) {
        troubled_ += dt;
        if (troubled_ >= stuckSeconds && spot_) PutBack(*machine);
        return;
    }
    // One step out of trouble starts the count again; short tumbles do not add up.
    troubled_ = 0.0f;
    sinceSpot_ += dt;
    glm::vec3 up = t.Up();
    // 0.9 is about 26 degrees of tilt, stricter than the trouble test: a machine leaning between
    // the two limits is neither put back nor recorded.
    bool settled = up.y > 0.9f && body->Velocity().y > -kFallingSpeed && OnItsWheels(*machine);
    if (settled && sinceSpot_ >= spotEvery) {
        sinceSpot_ = 0.0f;
        spot_ = t.Position();
        glm::vec3 f = t.Forward();
        // Only the yaw is kept, so the machine comes back level. The angle is 0 along +z and a
        // quarter turn along +x.
        spotYaw_ = std::atan2(f.x, f.z);
    }
}

void MachineRecovery::PutBack(engine::SceneObject& machine) {
    glm::vec3 at = *spot_ + glm::vec3(0, lift, 0);
    engine::Log::Warning("machine " + machine.name + " was stuck at " + Where(machine.transform().Position()) +
                         " for " + std::to_string(static_cast<int>(stuckSeconds)) + " s: put back on its wheels at " +
                         Where(*spot_));
    machine.transform().SetPositionAndRotation(at, glm::angleAxis(spotYaw_, glm::vec3(0, 1, 0)));
    if (auto* body = machine.GetComponent<engine::RigidBody>()) {
        // Without this the machine would carry its old motion on from the new place.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    troubled_ = 0.0f;
}

}  // namespace game
