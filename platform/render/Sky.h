#pragma once
// The sky behind the scene and the haze in front of it: a gradient from the horizon up to the
// zenith with a glow round the sun, and distance fog that fades surfaces into the horizon's
// colour, so the far edge of the ground melts into the sky. Without an enabled Sky the picture
// is cleared to the camera's background colour and nothing is fogged.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class Sky : public Component {
public:
    glm::vec3 zenith{0.26f, 0.47f, 0.80f};
    glm::vec3 horizon{0.80f, 0.85f, 0.88f};
    glm::vec3 sunGlow{1.0f, 0.93f, 0.75f};
    float fogStart = 30.0f;  // metres from the camera where the haze begins
    float fogEnd = 105.0f;   // and where it hides everything (the site is 200 m across)

    // The world's enabled Sky on an active object, or null.
    static Sky* Active(World& world);
};

}  // namespace engine
