#pragma once
// The loading zone of the parked truck; its upper collider closes the bed in level 7.
#include "platform/core/Component.h"

namespace game {

class LoadingCement : public engine::Component {
public:
    static inline engine::Ref<LoadingCement> instance;

    engine::Ref<engine::SceneObject> UpperCollider;

    void OnStart() override { instance = this; }
};

}  // namespace game
