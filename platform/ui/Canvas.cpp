#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "ButtonKeys.h"
#include "UserInterface.h"
#include "platform/core/World.h"

namespace engine {

float Canvas::ScaleFactor() const {
    glm::vec2 screen = world().Part<UserInterface>().ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blended in log space, so a screen twice as wide and half as high scales by 1 at match 0.5.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectSpace Canvas::Space() const {
    glm::vec2 screen = world().Part<UserInterface>().ScreenSize();
    float scale = ScaleFactor();
    RectSpace s;
    s.toScreen = glm::mat3(scale, 0, 0, 0, scale, 0, screen.x / 2, screen.y / 2, 1);
    glm::vec2 size = screen / scale;
    s.min = -size / 2.0f;
    s.max = size / 2.0f;
    return s;
}

void Canvas::OnEnable() {
    // The pointer dispatch and the keys that work the buttons, made with the world's first canvas.
    world().Part<ButtonKeys>();
}

}  // namespace engine
