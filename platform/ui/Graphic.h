#pragma once
// Something drawn in a UI rectangle (a picture or a text label): its colour, and whether
// pointer hits stop on it.
#include <glm/glm.hpp>

#include "UiRect.h"
#include "platform/core/Component.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool hitTestable = true;

    RectSpace Space() const { return UiRect::SpaceOf(sceneObject()); }
    // The colour with its alpha multiplied by the transparency groups above it.
    glm::vec4 FinalColor() const;
};

}  // namespace engine
