#pragma once
// On the sand heap the bucket carries: the heap shows how full the bucket is. It comes in small
// as the bucket first scoops (the heap is shown), grows while the curled bucket stays in the
// ground, and runs out while the bucket pours.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace game {

class BucketLoad : public engine::Component {
public:
    glm::vec3 fullScale{1.0f};  // the heap's scale in a full bucket
    float startFill = 0.3f;     // of a full bucket, as the heap appears
    float fillSeconds = 1.2f;   // in the ground, curled, from empty to full

    float Fill() const { return fill_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show();
    float fill_ = 0.0f;
};

}  // namespace game
