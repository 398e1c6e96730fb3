#include "Forklift.h"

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
    FollowFork();
}

void Forklift::FollowFork() {
    engine::SceneObject* f = fork.Get();
    engine::SceneObject* carrier = fork2.Get();
    if (f && carrier) carrier->transform().SetPosition(f->transform().Position());
}

void Forklift::PhysicsUpdate() { Step(engine::Time::PhysicsStep()); }

// Limits are tested before the move, so the fork may end one step past them.
void Forklift::Step(float dt) {
    engine::SceneObject* f = fork.Get();
    auto turnRollers = [this](float degrees) {
        if (engine::SceneObject* rollers = chainRollers.Get()) rollers->transform().Rotate({degrees, 0.0f, 0.0f});
    };
    if (f && Fokr_up && f->transform().LocalPosition().z <= forkMaxUp) {
        f->transform().Translate({0.0f, 0.0f, dt});
        if (chainMat) chainMat->textureOffset.x -= dt;
        turnRollers(6.0f);
        FollowFork();
    }
    if (f && Fokr_down && f->transform().LocalPosition().z >= forkMaxDown) {
        f->transform().Translate({0.0f, 0.0f, -dt});
        if (chainMat) chainMat->textureOffset.x += dt;
        turnRollers(-6.0f);
        FollowFork();
    }
    engine::SceneObject* mechanism = forkMechanism.Get();
    if (!mechanism) return;
    float before = mechanismAngle_;
    if (engine::Input::KeyHeld(bendMechanismIn) && mechanismAngle_ < 275.0f) mechanismAngle_ += 2.0f * dt;
    if (engine::Input::KeyHeld(bendMechanismOut) && mechanismAngle_ > 270.0f) mechanismAngle_ -= 2.0f * dt;
    if (mechanismAngle_ != before) {
        mechanism->transform().Rotate({mechanismAngle_ - before, 0.0f, 0.0f});
        FollowFork();
    }
}

}  // namespace game
