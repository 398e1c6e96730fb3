#pragma once
// The parked truck's loading zone: a cement box set down in it counts once the fork that
// brought it has been pulled out; the box then shows stacked in the truck, and the third
// closes the back door and finishes the level's task. It also sets the truck up per level
// (parked in level 4, loaded in level 5) and holds the bed's upper collider of level 7.
#include <array>

#include "DoorAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {
class Collider;
}

namespace game {

class LoadingCement : public engine::Component {
public:
    static constexpr engine::PerWorld<LoadingCement> instance{};

    std::array<engine::Ref<engine::SceneObject>, 3> CementBoxPostion;
    std::array<engine::Ref<engine::SceneObject>, 3> BarrelsBoxPostion;
    engine::Ref<engine::SceneObject> BackDoor;
    engine::Ref<engine::SceneObject> Dumper;
    engine::Ref<engine::SceneObject> UpperCollider;
    engine::Ref<engine::SceneObject> CementBox;
    engine::Ref<engine::RigidBody> rb;
    bool changePostion = false;
    int counter = 0;
    engine::Ref<DoorAnimator> MyAnimator;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
