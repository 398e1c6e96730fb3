#pragma once
// On every brick: freezes a released brick once it has been asleep for more than 2 s of
// physics time, so the bodies simulated fall back after a blast.
#include "platform/core/Component.h"

namespace game {

class DWGPhysicsCheck : public engine::Component {
public:
    static constexpr float kRestSeconds = 2.0f;

    float timer = 0.0f;
    bool sleeping = false;

    void PhysicsUpdate() override;
};

}  // namespace game
