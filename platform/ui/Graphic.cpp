/*
 * Computes the drawn colour on each call, leaving the stored one unchanged.
 */
#include "Graphic.h"

#include "TransparencyGroup.h"

namespace engine {

glm::vec4 Graphic::FinalColor() const {
    glm::vec4 c = color;
    c.a *= TransparencyGroup::AlphaAt(sceneObject());
    return c;
}

}  // namespace engine
