#pragma once
// The root of a UI tree. It covers the screen and scales canvas units to pixels so that the
// reference resolution fits: match 0 follows the screen width, 1 the height, between them a
// blend. Canvases are drawn (and hit) in sort order, the higher on top.
#include <glm/glm.hpp>

#include "UiRect.h"
#include "platform/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;

    float ScaleFactor() const;
    RectSpace Space() const;

    void OnEnable() override;
};

}  // namespace engine
