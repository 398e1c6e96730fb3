#pragma once
// On the follow camera in level 4: instead of chasing the forklift (which puts the truck
// behind the player whenever the machine backs away from it), the camera looks along the
// way the fork goes into the step's target (the box to fetch, or the truck's open back),
// a little off to one side so the fork's height shows, and stands back far enough to keep
// the machine, its fork and the target in the middle of the picture, clear of the controls at its
// sides. It eases from one target's view to the next.
#include "platform/core/Component.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

class ForkView : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> follow;
    float pitch = 62.0f;        // degrees below the horizon: steep, so the ground reads like a map
    float sideAngle = 15.0f;    // degrees round from straight behind the way in
    float minDistance = 10.0f;  // metres from the middle of what it frames
    float spanScale = 1.3f;     // metres of distance per metre of the framed span
    float followRate = 2.5f;    // per second: how fast the camera closes on its place
    float entryLength = 3.0f;   // metres before the target along the way in, kept in view too

    bool Framing() const { return framing_; }
    void LateUpdate() override;

private:
    bool framing_ = false;
    bool placed_ = false;
    glm::vec3 look_{0.0f};  // the point it looks at, eased like its place
};

}  // namespace game
