#pragma once
// The lid of one of the nine boxes.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class GirdItem : public engine::Component {
public:
    static constexpr float kFlipSeconds = 0.3f;

    int id = 0;
    int state = 0;  // 0 closed, 1 open
    engine::Ref<engine::SceneObject> box;

    // 1 hides the lid, 0 shows it; anything else changes nothing.
    void UpdateState(int newState);
    void InitItem() {}
    // The lid turns on its edge and is gone: how a box opens in front of the player.
    void Flip();
};

}  // namespace game
