#pragma once
// On the follow camera: while the excavator works its arm (tool mode) the camera stands behind
// the machine's tracks, a little off towards the job's side, and frames the bucket with the machine
// and the job (the truck's bed when one is near, else the task's target: the wall), looking down
// so a pour into the bed is seen. It keeps to the tracks' heading, not the house's, so the view
// holds still while the house swings; only the framing widens and narrows to keep the bucket
// in. Back in drive mode the follow camera takes over again from where this one left it.
#include "platform/core/Component.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

class BucketView : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> follow;
    float pitch = 60.0f;        // degrees below the horizon that the framed view looks down
    float sideAngle = 20.0f;    // degrees round from straight behind the tracks
    float minDistance = 11.0f;  // metres from the middle of what it frames
    float margin = 1.6f;        // how much wider than the framed span the view is
    float jobReach = 25.0f;     // a bed or target farther than this from the machine is left out
    float followRate = 3.0f;    // per second: how fast the camera closes on the framed place

    bool Framing() const { return framing_; }

    void LateUpdate() override;

private:
    bool framing_ = false;
};

}  // namespace game
