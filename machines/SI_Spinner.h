#pragma once
// Turns its object at a constant rate about its own axes (decoration).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace game {

class SI_Spinner : public engine::Component {
public:
    glm::vec3 m_spin{0.0f};  // degrees per second about local x, y, z
    engine::Transform* m_transform = nullptr;

    void OnStart() override;
    void Update() override;

private:
    // The angles are kept here: read back from the rotation they would stick at 90° about x.
    glm::vec3 angles_{0.0f};
};

}  // namespace game
