#pragma once
// The truck's back door: swings towards open or closed as its two bools say, about the
// hinge at the top of its object. Switched off, it stays where it is.
#include "platform/core/Component.h"

namespace game {

class DoorAnimator : public engine::Component {
public:
    bool Open = false;
    bool Close = true;
    float openAngle = -110.0f;  // degrees about the hinge's x axis
    float speed = 120.0f;       // degrees per second

    void SetBool(const char* name, bool value);
    float Angle() const { return angle_; }
    void Update() override;

private:
    float angle_ = 0.0f;
};

}  // namespace game
