#pragma once
// Puts the player's machine back on its wheels when it has been on its side or back, or
// below the ground, for a few seconds: at the last place where it stood safely, facing the
// way it faced there. Follows whichever object is tagged "Player" (the relay levels change it).
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace game {

class MachineRecovery : public engine::Component {
public:
    float stuckSeconds = 3.0f;     // game seconds in trouble before it is put back
    float minUprightness = 0.3f;   // the machine's up·world up below this: not on its wheels
    float belowGround = 1.0f;      // metres under the surface that count as fallen through
    float spotEvery = 0.5f;        // game seconds between safe spots taken
    float lift = 0.6f;             // put back this high above the spot, to drop onto its wheels

    void PhysicsUpdate() override;

    // Whether a machine at that pose is in trouble (on its side or back, or under the ground).
    bool InTrouble(const glm::vec3& position, const glm::quat& rotation) const;

private:
    void PutBack(engine::SceneObject& machine);

    engine::Ref<engine::SceneObject> machine_;
    std::optional<glm::vec3> spot_;
    float spotYaw_ = 0.0f;
    float sinceSpot_ = 0.0f;
    float troubled_ = 0.0f;
};

}  // namespace game
