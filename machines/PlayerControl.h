#pragma once
// The desktop's keyboard walker: the drive keys walk the worker along its own axes, or along
// `heading`'s when it has one (the way its camera looks, so W walks away from the camera)
// (Left Shift on the frame it goes down runs), and it keeps to the height of the ground two
// units ahead.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/WalkerBody.h"

namespace game {

class PlayerControl : public engine::Component {
public:
    float walk = 1.0f;
    float run = 1.5f;
    float speed = 10.0f;
    glm::vec3 dir{0.0f};
    glm::vec3 dirY{0.0f};
    engine::Ref<engine::WalkerBody> characterController;
    glm::vec3 rayOrigin{0.0f};
    engine::Ref<engine::SceneObject> heading;  // whose forward and right the keys walk along; empty: its own

    void OnStart() override;
    void Update() override;

    // One frame with these axes and whether Left Shift just went down.
    void Step(float vertical, float horizontal, bool shiftDown, float dt);

private:
    void Move(const glm::vec3& by);
};

}  // namespace game
