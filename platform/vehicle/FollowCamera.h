#pragma once
// Keeps its object behind and above the object tagged "Player", catching up smoothly and
// looking past it at the ground ahead, so that what the machine drives towards is in view.
// Something solid between the machine and the camera (a wall, bricks) pulls the camera in
// front of it at once (a few rays round the line, so a grazing wall is not looked through)
// and lets it back out gradually, so the distance does not flicker; the camera is kept above
// whatever lies under it. A target that turns a child rather than itself (a figure turning to
// its walk) names that child in `facing`, whose heading then says where "behind" is. A finger dragged across the open screen (not on a control) or the orbit axis
// turns the camera round the machine; once the machine drives on it swings back behind.
// Retarget() looks the tagged object up again and jumps straight to it.
#include <cstdint>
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
    float clearance = 0.4f;    // kept from a surface in the way, and above the ground
    float pullOutRate = 1.5f;  // per second: how fast it eases back out once nothing is in the way
    std::string facing;        // path of the target's child whose heading is "behind"; empty: the target
    uint32_t obstacleLayers = 0xffffffffu;  // layers of what pulls the camera in (a see-through fence need not)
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
    const Transform& Facing(const SceneObject& target) const;
    glm::vec3 WantedPosition(const SceneObject& target);
    glm::vec3 LookPoint(const SceneObject& target) const;
    // The pivot near the target the camera is kept in sight of.
    glm::vec3 Pivot(const SceneObject& target) const;
    // How far from the pivot towards `wanted` the camera can be before something solid.
    float Reach(const SceneObject& target, const glm::vec3& wanted) const;
    // `at`, lifted over whatever lies under it.
    glm::vec3 AboveGround(const SceneObject& target, glm::vec3 at) const;
    // The camera's place on the way to `wanted`: pulled in at once, let out at pullOutRate.
    glm::vec3 Place(const SceneObject& target, const glm::vec3& wanted, bool jump);
    void Orbit(const SceneObject& target);

    Ref<SceneObject> target_;
    glm::vec3 heading_{0.0f, 0.0f, 1.0f};
    float orbit_ = 0.0f;  // degrees round the target from straight behind, positive to the right
    float sinceOrbit_ = 0.0f;
    int dragFinger_ = -100;
    bool dragging_ = false;
    glm::vec3 lastTargetPosition_{0.0f};
    float reach_ = 0.0f;       // the distance from the pivot it is let out to
    float lastLength_ = 0.0f;  // the distance it wanted last frame: reach_ below it is held in
};

}  // namespace engine
