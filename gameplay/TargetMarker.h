#pragma once
// A marker hanging over the task's target (see SiteTarget), bobbing and turning so that it
// catches the eye from across the site; hidden while there is no target.
// Its size follows the distance from the camera that draws it.
#include "platform/core/Component.h"

namespace game {

class TargetMarker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> look;  // the drawn marker, a child of this object
    float height = 4.5f;      // above the target's foot
    float bob = 0.6f;         // metres up and down
    float bobRate = 2.0f;     // radians per second
    float turnRate = 90.0f;   // degrees per second
    // The marker keeps about the size it has at fullSizeDistance metres from the camera:
    // near, it shrinks (down to minScale), so a target next to the machine shows a marker and
    // not an arrow filling the screen, and hangs lower (never below minHeight, clear of a
    // truck's top) where a camera looking down still sees it; far, it grows (up to maxScale).
    float fullSizeDistance = 25.0f;
    float minScale = 0.3f;
    float maxScale = 2.0f;
    float minHeight = 3.2f;

    void LateUpdate() override;

private:
    float phase_ = 0.0f;
};

}  // namespace game
