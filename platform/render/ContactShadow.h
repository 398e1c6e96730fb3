#pragma once
// A soft shadow under a machine: a dark, blurred patch laid flat on the ground beneath its
// parent, turned with the parent's heading and fading as the parent leaves the ground. It is
// what the software renderer can afford instead of a shadow map: one see-through quad.
// The object needs no renderer of its own; the first start adds one.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class ContactShadow : public Component {
public:
    glm::vec2 size{3.0f, 4.0f};  // metres across (x) and along (z) the parent
    float darkness = 0.55f;      // 0..1 at the middle, with the parent on the ground
    float fadeHeight = 4.0f;     // metres above the ground at which it has faded out

    void OnStart() override;
    void LateUpdate() override;

    // The texture's registered path: black, opaque in the middle, clear at the rim.
    static const char* kTexture;
};

}  // namespace engine
