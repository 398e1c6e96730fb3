#pragma once
// A cover the host takes away with its advert-mask answer; hidden from the start too.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class JADMask : public engine::Component {
public:
    engine::Ref<engine::SceneObject> View;

    void OnStart() override { Hide(); }
    void Hide() { engine::SetActive(View, false); }
};

}  // namespace game
