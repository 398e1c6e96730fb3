#pragma once
// The speed gauge: the player's machine's speed in km/h as a number and as a bar filled to
// the share of its top speed. A HUD hosts it; it finds the machine tagged "Player" itself.
#include "platform/core/Component.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"

namespace game {

class SpeedGauge : public engine::Component {
public:
    engine::Ref<engine::TextLabel> number;
    engine::Ref<engine::Picture> bar;  // a filled picture
    float fullScale = 12.0f;           // m/s for a full bar when the machine names no top speed
    float smoothing = 8.0f;            // per second: the needle's calm

    void Update() override;

    // Whole km/h, as the number shows it.
    static int Kmh(float metresPerSecond);

private:
    float shown_ = 0.0f;
};

}  // namespace game
