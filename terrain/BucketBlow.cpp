/*
 * Enables the bucket's collider only in frames where the bucket moves fast enough within its
 * machine's frame, comparing each position with the last.
 */
#include "BucketBlow.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

glm::vec3 InMachine(const engine::SceneObject* machine, const engine::Transform& t) {
    return machine ? machine->transform().ToLocal(t.Position()) : t.Position();
}

}  // namespace

void BucketBlow::OnStart() {
    last_ = InMachine(machine.Get(), transform());
    if (auto* striker = GetComponent<engine::Collider>()) striker->SetEnabled(false);
}

void BucketBlow::LateUpdate() {
    float dt = world().time().DeltaTime();
    // With no time passed the speed would be a division by zero; collider and last_ keep their
    // state.
    if (dt <= 0.0f) return;
    glm::vec3 now = InMachine(machine.Get(), transform());
    // At 0.02 s a frame, 0.5 m/s means 1 cm of travel.
    bool swinging = glm::length(now - last_) / dt >= minSpeed;
    last_ = now;
    auto* striker = GetComponent<engine::Collider>();
    if (striker && striker->Enabled() != swinging) striker->SetEnabled(swinging);
}

}  // namespace game
