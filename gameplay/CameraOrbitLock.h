#pragma once
// Sits on the excavator's tool controls: while they show, the pad's right stick works the arm,
// so the follow camera stops orbiting on it; drive mode gives the stick back to the camera.
#include <string>

#include "platform/core/Component.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

class CameraOrbitLock : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> camera;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string heldAxis_;
};

}  // namespace game
