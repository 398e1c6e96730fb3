/*
 * Moves the worker once per physics step. PhysicsUpdate reads the stick and hands it to Step,
 * which turns it into a velocity along the camera's axes and passes that on to the model's facing,
 * the animator, the footsteps and last the body. OnStart looks up the components; without a
 * WalkerBody the transform is moved instead.
 */
#include "LeftJoystickPlayerController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace game {

void LeftJoystickPlayerController::OnEnable() {
    if (engine::SceneObject* start = world().FindWithTag("workerjoy")) {
        transform().SetPosition(start->transform().Position());
    }
}

void LeftJoystickPlayerController::OnStart() {
    instance.Set(world(), this);
    rigidBody = GetComponent<engine::RigidBody>();
    characterController = GetComponent<engine::WalkerBody>();
    if (!rigidBody) engine::Log::Error("A RigidBody component is required on this game object.");
    if (!rotationTarget) engine::Log::Error("The target rotation game object is not attached.");
}

void LeftJoystickPlayerController::PhysicsUpdate() {
    LeftJoystick* stick = leftJoystick.Get();
    // A missing stick counts as no input, so Step still runs and puts the worker into idle with
    // its footsteps off.
    glm::vec3 d = stick ? stick->GetInputDirection() : glm::vec3(0.0f);
    Step({d.x, d.y}, engine::Time::PhysicsStep());
}

void LeftJoystickPlayerController::Step(glm::vec2 d, float dt) {
    glm::vec3 input{d.x, 0.0f, d.y};
    glm::vec3 f{0.0f, 0.0f, 1.0f};
    glm::vec3 r{1.0f, 0.0f, 0.0f};
    if (engine::SceneObject* camera = Camera.Get()) {
        f = camera->transform().Forward();
        r = camera->transform().Right();
    }
    // Not renormalised: a camera looking down walks the worker slower forwards.
    f.y = 0.0f;
    r.y = 0.0f;
    glm::vec3 v = f * input.z + r * input.x;
    v = transform().Rotation() * v * moveSpeed;
    leftJoystickInput = v;
    bool walking = v != glm::vec3(0.0f);
    if (walking) {
        if (engine::SceneObject* model = rotationTarget.Get()) {
            // A zero vector has no direction to normalise; the walking check above rules it out.
            glm::vec3 flat = glm::normalize(v);
            glm::quat look = glm::quatLookAtLH(flat, glm::vec3(0, 1, 0));
            // At rotationSpeed 8 and a step of 0.02 s the model covers 16% of the turn still left;
            // the cap at 1 keeps a long step from turning past the target.
            float t = std::min(1.0f, dt * static_cast<float>(rotationSpeed));
            model->transform().SetLocalRotation(glm::slerp(model->transform().LocalRotation(), look, t));
        }
    }
    if (WalkAnimator* walk = animator.Get()) {
        walk->SetBool("Idle", !walking);
        walk->SetBool("Walk", walking);
    }
    Footsteps(walking);
    if (engine::WalkerBody* body = characterController.Get()) {
        body->Move(transform().Rotation() * (v * dt));
    } else {
        transform().Translate(v * dt);
    }
}

void LeftJoystickPlayerController::Footsteps(bool walking) {
    auto* steps = GetComponent<engine::SoundSource>();
    // Goes on only when walking starts or stops; otherwise Play would be called again on each step
    // of a walk.
    if (!steps || steps->Enabled() == walking) return;
    steps->SetEnabled(walking);
    if (walking) steps->Play();
}

}  // namespace game
