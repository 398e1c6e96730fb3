/*
 * Moves the fork, its chain and the tilting mechanism in physics steps. OnStart finds the parts by
 * name among the child renderers and takes the fork's starting height as its lower limit. Step
 * then reads the raise and lower flags and the tilt keys, and FollowFork brings the separate plate
 * along after each movement.
 */
#include "Forklift.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void Forklift::OnStart() {
    Fokr_up = false;
    Fokr_down = false;
    for (engine::MeshRenderer* mesh : sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::SceneObject& part = mesh->sceneObject();
        if (part.name == "Fork") {
            fork = &part;
            // The limit comes from the model's pose, so the fork must stand at its lowest when
            // this runs.
            forkMaxDown = part.transform().LocalPosition().z;
        } else if (part.name == "Fork_Mechanism") {
            forkMechanism = &part;
            for (auto& material : mesh->materials) {
                if (material && material->name.find("Chain") != std::string::npos) chainMat = material;
            }
            // Kept as a number: read back from the rotation, 270° sits on the turning point of
            // the Euler angles.
            mechanismAngle_ = 270.0f;
        } else if (part.name == "Chain_Rollers") {
            chainRollers = &part;
        }
    }
    // Has to come after the search, since it needs the fork found above.
    FollowFork();
}

void Forklift::FollowFork() {
    engine::SceneObject* f = fork.Get();
    engine::SceneObject* carrier = fork2.Get();
    // Copies the world position only; the plate's rotation is left as it is.
    if (f && carrier) carrier->transform().SetPosition(f->transform().Position());
}

void Forklift::PhysicsUpdate() { Step(engine::Time::PhysicsStep()); }

// The fork stops at its limits, never a step past them: below where it started it would
// sink into the ground under a pallet.
void Forklift::Step(float dt) {
    engine::SceneObject* f = fork.Get();
    auto turnRollers = [this](float degrees) {
        if (engine::SceneObject* rollers = chainRollers.Get()) rollers->transform().Rotate({degrees, 0.0f, 0.0f});
    };
    // Uses f unchecked, so callers must test it first.
    auto move = [&](float by) {
        glm::vec3 at = f->transform().LocalPosition();
        // The distance really travelled after clamping: from 1.99 with a step of 0.02 the fork
        // stops at 2.0 and this is 0.01, so the chain scrolls no further than the fork went.
        float moved = std::clamp(at.z + by, forkMaxDown, forkMaxUp) - at.z;
        at.z += moved;
        f->transform().SetLocalPosition(at);
        if (chainMat) chainMat->textureOffset.x -= moved;
        turnRollers(by > 0.0f ? 6.0f : -6.0f);
        FollowFork();
    };
    if (f && Fokr_up && f->transform().LocalPosition().z < forkMaxUp) move(dt);
    if (f && Fokr_down && f->transform().LocalPosition().z > forkMaxDown) move(-dt);
    engine::SceneObject* mechanism = forkMechanism.Get();
    if (!mechanism) return;
    float before = mechanismAngle_;
    const auto& input = world().Part<engine::Input>();
    if (input.KeyHeld(bendMechanismIn) && mechanismAngle_ < 275.0f) mechanismAngle_ += 2.0f * dt;
    if (input.KeyHeld(bendMechanismOut) && mechanismAngle_ > 270.0f) mechanismAngle_ -= 2.0f * dt;
    if (mechanismAngle_ != before) {
        // Rotates by this step's change only, because Rotate adds to the present rotation.
        mechanism->transform().Rotate({mechanismAngle_ - before, 0.0f, 0.0f});
        FollowFork();
    }
}

}  // namespace game
