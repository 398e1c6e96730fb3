#pragma once
// A marker hanging over the task's target (see SiteTarget), bobbing and turning so that it
// catches the eye from across the site; hidden while there is no target.
#include "platform/core/Component.h"

namespace game {

class TargetMarker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> look;  // the drawn marker, a child of this object
    float height = 4.5f;      // above the target's foot
    float bob = 0.6f;         // metres up and down
    float bobRate = 2.0f;     // radians per second
    float turnRate = 90.0f;   // degrees per second

    void LateUpdate() override;

private:
    float phase_ = 0.0f;
};

}  // namespace game
