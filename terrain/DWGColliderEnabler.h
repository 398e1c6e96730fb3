#pragma once
// On every brick: switches its collider on at start, and retires the brick when it touches
// the catcher on layer 8.
#include "platform/core/Component.h"
#include "platform/physics/RigidBody.h"

namespace game {

class DWGColliderEnabler : public engine::Component {
public:
    static constexpr int kCatcherLayer = 8;

    engine::Ref<engine::RigidBody> Rbody;

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
