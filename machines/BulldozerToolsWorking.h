#pragma once
// The bulldozer's blade: its angle follows the screen slider tagged "Slider" in the levels
// that drive the bulldozer with a blade (1, 3, 6 and 9).
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace game {

class BulldozerToolsWorking : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bigArm;
    engine::Ref<engine::SceneObject> collider;
    float bigArmSpeed = 25.0f;
    engine::Ref<engine::Slider> Shoval;

    void OnStart() override;
    void Update() override;
};

}  // namespace game
