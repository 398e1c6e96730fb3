#pragma once
// The excavator's bucket knocks bricks loose only with a blow: the wall's blast trigger beside
// the bucket is on while the bucket moves against its machine at a blow's speed, and off while
// it is merely carried, so a machine driven into the wall meets it and stops there.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class BucketBlow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> machine;  // whose frame the bucket's moves are measured in
    float minSpeed = 0.5f;                     // m/s of the bucket against the machine

    void OnStart() override;
    void LateUpdate() override;

private:
    glm::vec3 last_{0.0f};
};

}  // namespace game
