#pragma once
// On the follow camera: while the excavator works its arm (tool mode), or while its bucket is
// over a truck's bed, the camera rises and frames the bucket with the bed beside it (or with
// the machine when no truck is near), looking down past the house so a pour into the bed is
// seen; back in drive mode the follow camera takes over again from where this one left it.
#include "platform/core/Component.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

class DumperTruckTasks;

class BucketView : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> follow;
    float pitch = 48.0f;        // degrees below the horizon that the framed view looks down
    float sideAngle = 70.0f;    // degrees round from straight behind the arm
    float minDistance = 9.0f;   // metres from the middle of what it frames
    float margin = 1.5f;        // how much wider than the framed span the view is
    float bedReach = 25.0f;     // a truck's bed farther than this from the bucket is left out
    float pourReach = 4.5f;     // a bucket this close to a bed (seen from above) pours into it
    float pourSideAngle = 30.0f;  // degrees off the truck's tail, away from the excavator
    float followRate = 3.0f;    // per second: how fast the camera closes on the framed place

    bool Framing() const { return framing_; }

    void LateUpdate() override;

private:
    // The points to frame, or false when the follow camera should drive.
    bool Wanted(glm::vec3& bucket, glm::vec3& other, glm::vec3& machine);
    glm::vec2 ArmView(const glm::vec3& bucket, const glm::vec3& machine, const glm::vec3& centre) const;
    glm::vec2 PourView(const glm::vec3& machine) const;
    bool framing_ = false;
    engine::Ref<DumperTruckTasks> pourFrom_;  // the bed the bucket is over or close to
};

}  // namespace game
