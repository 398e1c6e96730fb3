#pragma once
// The bucket: finds out when it is under the ground (an upward probe meets the terrain),
// fills with sand while curled there, and pours it out for 2 s when tipped. Its trigger volume
// turns the bucket's solid boxes into triggers while it touches the terrain, so it can pass in.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/physics/Physics.h"

namespace game {

// Where the bucket meets the ground and whether it is curled, for the terrain it digs and the
// sand it loads: a part of the world, so each world's excavator digs its own ground.
struct BucketState {
    glm::vec3 hitPoint{0.0f};
    bool isGrounded = false;
    bool isdigg = false;
    bool isShovelUp = false;  // curled within the holding range (ExcavatorToolsWorking)
};

class ExcavatorDiging : public engine::Component {
public:
    static constexpr float kPourSeconds = 2.0f;

    static constexpr engine::PerWorld<ExcavatorDiging> insance{};
    engine::RaycastHit hit;
    bool sandfill = false;
    engine::Ref<engine::SceneObject> particles;      // child 0
    engine::Ref<engine::SceneObject> toolColliders;  // child 1
    engine::Ref<engine::SceneObject> sand;           // child 2

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StopParticles();

private:
    void SetToolCollidersTrigger(bool trigger);
};

}  // namespace game
