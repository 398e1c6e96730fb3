#pragma once
// The worker on foot, walked by the on-screen joystick relative to the worker camera: the
// model turns towards where it walks, the walk plays with footsteps, and standing it idles.
#include <glm/glm.hpp>

#include "LeftJoystick.h"
#include "WalkAnimator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/physics/WalkerBody.h"
#include "platform/physics/RigidBody.h"

namespace game {

class LeftJoystickPlayerController : public engine::Component {
public:
    static constexpr engine::PerWorld<LeftJoystickPlayerController> instance{};

    engine::Ref<LeftJoystick> leftJoystick;
    engine::Ref<engine::SceneObject> rotationTarget;
    float moveSpeed = 6.0f;
    int rotationSpeed = 8;
    engine::Ref<WalkAnimator> animator;
    glm::vec3 leftJoystickInput{0.0f};
    engine::Ref<engine::RigidBody> rigidBody;
    engine::Ref<engine::WalkerBody> characterController;  // walks it round what stands in the way
    engine::Ref<engine::SceneObject> joystick;
    engine::Ref<engine::SceneObject> Camera;

    void OnEnable() override;
    void OnStart() override;
    void PhysicsUpdate() override;

    // One step with this stick input (horizontal, vertical).
    void Step(glm::vec2 input, float dt);

private:
    void Footsteps(bool walking);
};

}  // namespace game
