#pragma once
// What the fork carries: a cement box whose pallet sits on the fork. A pallet the low fork comes
// at a little off its line is slid onto the line as the fork reaches it. Once the fork has lifted
// it, the box is held square on the fork (level, across the middle of the fork, turned with
// the machine) by steering its body's speed towards that place each physics step, so driving,
// turning and braking neither tilt it nor slide it off; lowering the fork lets go of it, and
// the box settles on whatever is under it (the truck's bed, the ground).
#include "platform/core/Component.h"

namespace game {

class Forklift;

class ForkLoad : public engine::Component {
public:
    float liftedBy = 0.05f;   // metres above its lowest the fork holds a box
    float catchRate = 8.0f;   // per second: how fast a held box closes on its place
    float lineUpReach = 1.3f; // metres off the fork's line a pallet is still slid onto it

    void PhysicsUpdate() override;

    // The cement box whose pallet lies over the fork, if one does.
    engine::SceneObject* BoxOnFork() const;
    engine::SceneObject* Held() const { return held_.Get(); }
    // Whether the fork stands above its lowest by at least `by` metres.
    bool ForkRaised(float by) const;

private:
    Forklift* Lift() const;
    void LineUp(const engine::SceneObject& plate);
    engine::Ref<engine::SceneObject> held_;
    glm::vec3 lastPlate_{0.0f};
    bool havePlate_ = false;
};

}  // namespace game
