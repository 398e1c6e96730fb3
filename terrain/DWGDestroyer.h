#pragma once
// The demolition trigger where a machine strikes the wall: any collider entering it blasts
// every held brick within the radius loose.
#include "platform/core/Component.h"

namespace game {

class DWGDestroyer : public engine::Component {
public:
    float radius = 2.0f;
    float force = 50.0f;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ExplodeForce();
};

}  // namespace game
