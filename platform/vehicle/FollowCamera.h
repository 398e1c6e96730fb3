#pragma once
// Keeps its object behind and above the object tagged "Player", catching up smoothly and
// looking at it. Retarget() looks the tagged object up again and jumps straight to it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class FollowCamera : public Component {
public:
    std::string targetTag = "Player";
    float distance = 8.0f;     // behind the target, along its heading
    float height = 3.5f;       // above the target
    float lookHeight = 1.0f;   // looks at this point above the target's origin
    float followRate = 4.0f;   // per second: how fast the gap to the wanted place closes

    void Retarget();
    SceneObject* Target() const { return target_.Get(); }

    void OnStart() override { Retarget(); }
    void LateUpdate() override;

private:
    glm::vec3 WantedPosition(const SceneObject& target);
    Ref<SceneObject> target_;
    glm::vec3 heading_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
