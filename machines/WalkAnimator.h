#pragma once
// The worker's walk: legs and arms swing while "Walk" is set and come to rest while "Idle"
// is. The limbs are the model's named parts.
#include "platform/core/Component.h"

namespace game {

class WalkAnimator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> legL, legR, armL, armR;
    bool Idle = true;
    bool Walk = false;
    float swing = 30.0f;   // degrees each way
    float stride = 9.0f;   // radians of the swing per second

    void SetBool(const char* name, bool value);
    void Update() override;

private:
    float phase_ = 0.0f;
};

}  // namespace game
