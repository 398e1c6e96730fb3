#pragma once
// The forklift's mast: the fork rides up and down along it while a button is held, the chain
// rollers turn and the chain scrolls with it, and the carriage tilts on two keys. The fork's
// solid plate (`fork2`) follows the fork, so a pallet on it is lifted by the physics.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace game {

class Forklift : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fork;
    engine::Ref<engine::SceneObject> chainRollers;
    engine::Ref<engine::SceneObject> forkMechanism;
    std::shared_ptr<engine::Material> chainMat;
    static constexpr float forkMaxUp = 2.0f;
    float forkMaxDown = 0.0f;
    std::string raiseForkKeyCode = "i";
    std::string lowerForkKeyCode = "k";
    std::string bendMechanismIn = "l";
    std::string bendMechanismOut = "j";
    engine::Ref<engine::SceneObject> fork2;
    bool Fokr_up = false;
    bool Fokr_down = false;

    void OnStart() override;
    void PhysicsUpdate() override;

    void FokrUP(bool held) { Fokr_up = held; }
    void FokrDown(bool held) { Fokr_down = held; }

    // The carriage's tilt about its own x axis, 270..275 degrees.
    float MechanismAngle() const { return mechanismAngle_; }
    // One physics step of the given length.
    void Step(float dt);

private:
    void FollowFork();
    float mechanismAngle_ = 270.0f;
};

}  // namespace game
