#include "TrackDrive.h"

#include <glm/gtc/constants.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

float TrackDrive::BeltSpeed(const Side& side) {
    float sum = 0.0f;
    int count = 0;
    for (const auto& ref : side.wheels) {
        if (engine::WheelCollider* w = ref.Get()) {
            sum += w->Rpm() / 60.0f * glm::two_pi<float>() * w->radius;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void TrackDrive::LateUpdate() {
    float dt = world().time().DeltaTime();
    for (Side* side : {&left, &right}) {
        float step = BeltSpeed(*side) * dt;
        side->travel += step;
        // A texture feature moves along rising v when the offset falls; the belt's v runs
        // over the top forwards, down the front and back along the ground.
        if (side->tread && treadLength > 0.0f) {
            side->tread->textureOffset.y = -glm::mod(side->travel / treadLength, 1.0f);
        }
        float turn = glm::degrees(side->travel / std::max(side->spinnerRadius, 0.01f));
        for (const auto& ref : side->spinners) {
            if (engine::SceneObject* s = ref.Get()) s->transform().SetLocalEulerAngles({glm::mod(turn, 360.0f), 0.0f, 0.0f});
        }
    }
}

}  // namespace game
