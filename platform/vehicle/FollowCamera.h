#pragma once
// Keeps its object behind and above the object tagged "Player", catching up smoothly and
// looking past it at the ground ahead, so that what the machine drives towards is in view.
// Something solid between the machine and the camera (a wall, bricks) pulls the camera in
// front of it. A finger dragged across the open screen (not on a control) or the orbit axis
// turns the camera round the machine; once the machine drives on it swings back behind.
// Retarget() looks the tagged object up again and jumps straight to it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class FollowCamera : public Component {
public:
    std::string targetTag = "Player";
    float distance = 10.0f;    // behind the target, along its heading
    float height = 6.0f;       // above the target
    float lookHeight = 0.5f;   // looks at this point above the ground ahead
    float lookAhead = 8.0f;    // metres ahead of the target
    float followRate = 4.0f;   // per second: how fast the gap to the wanted place closes
    float clearance = 0.4f;    // kept from a surface in the way
    float orbitPerPixel = 0.3f;       // degrees per pixel of drag
    std::string orbitAxis = "PadRightX";
    float orbitAxisRate = 120.0f;     // degrees per second at full deflection
    float returnDelay = 1.5f;         // seconds without orbiting before it swings back...
    float returnRate = 1.5f;          // ...at this rate per second, while the machine moves

    void Retarget();
    SceneObject* Target() const { return target_.Get(); }
    float OrbitYaw() const { return orbit_; }

    void OnStart() override { Retarget(); }
    void LateUpdate() override;

private:
    glm::vec3 WantedPosition(const SceneObject& target);
    glm::vec3 LookPoint(const SceneObject& target) const;
    // The wanted place, pulled in front of anything solid between it and the target.
    glm::vec3 Unblocked(const SceneObject& target, const glm::vec3& wanted) const;
    void Orbit(const SceneObject& target);

    Ref<SceneObject> target_;
    glm::vec3 heading_{0.0f, 0.0f, 1.0f};
    float orbit_ = 0.0f;  // degrees round the target from straight behind, positive to the right
    float sinceOrbit_ = 0.0f;
    int dragFinger_ = -100;
    bool dragging_ = false;
    glm::vec3 lastTargetPosition_{0.0f};
};

}  // namespace engine
