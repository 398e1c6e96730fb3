#pragma once
// Pulls a prop back to where it started, in a straight line at a set speed.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class CementBoxMove : public engine::Component {
public:
    static constexpr engine::PerWorld<CementBoxMove> instance{};

    glm::vec3 firstpoint{0.0f};
    float speed = 1.0f;

    void OnStart() override;
    void Update() override;
};

}  // namespace game
