/*
 * Shows how fast the player's machine moves along its own forward axis. Each Update takes a target
 * speed, eases shown_ towards it and writes both the number and the bar from that one value, so
 * they agree. Without a machine or a body the target is 0 and the gauge sinks back.
 */
#include "SpeedGauge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

int SpeedGauge::Kmh(float metresPerSecond) { return static_cast<int>(std::lround(std::abs(metresPerSecond) * 3.6f)); }

void SpeedGauge::Update() {
    engine::SceneObject* machine = world().FindWithTag("Player");
    float speed = 0.0f;
    float top = fullScale;
    if (machine) {
        if (auto* body = machine->GetComponentInParent<engine::RigidBody>()) {
            // Sideways sliding does not count, and reversing reads the same as driving forward.
            speed = std::abs(glm::dot(body->Velocity(), machine->transform().Forward()));
        }
        if (auto* vehicle = machine->GetComponent<engine::VehicleController>(); vehicle && vehicle->tuning.topSpeed > 0.0f) {
            top = vehicle->tuning.topSpeed;
        }
    }
    // Real time: the needle settles on the stopped machine while the game stands still too.
    float k = 1.0f - std::exp(-smoothing * world().time().RealFrameSeconds());
    // The easing does not depend on the frame rate: at 8 per second, 0.1 s closes about 55% of the
    // gap, in one frame or in ten.
    shown_ += (speed - shown_) * k;
    if (engine::TextLabel* n = number.Get()) n->text = std::to_string(Kmh(shown_));
    if (engine::Picture* b = bar.Get()) b->fill = std::clamp(shown_ / std::max(top, 0.1f), 0.0f, 1.0f);
}

}  // namespace game
