#pragma once
// The worker's walk: legs and arms swing while "Walk" is set and come to rest while "Idle"
// is. The limbs are the model's named parts. A walker that sets neither (the keyboard's moves
// the worker straight) walks it all the same: while its object goes over the ground at a
// walking pace the limbs swing and `facing` turns to the way it goes.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace game {

class WalkAnimator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> legL, legR, armL, armR;
    engine::Ref<engine::SceneObject> facing;
    bool Idle = true;
    bool Walk = false;
    float swing = 30.0f;   // degrees each way
    float stride = 9.0f;   // radians of the swing per second

    void SetBool(const char* name, bool value);
    void Update() override;

private:
    // True while the object moved over the ground since the last frame at a walking pace.
    bool Moved(glm::vec3& way);

    float phase_ = 0.0f;
    bool placed_ = false;
    glm::vec3 last_{0.0f};
};

}  // namespace game
