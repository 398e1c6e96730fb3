#pragma once
// A sprite drawn in its rectangle, tinted by the colour; a filled picture shows only the
// fill amount of it (loading and fuel bars).
#include <memory>
#include <string>

#include "Graphic.h"
#include "Sprite.h"

namespace engine {

enum class PictureFill { None, Horizontal, Vertical, Radial };

class Picture final : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    PictureFill fillShape = PictureFill::None;
    float fill = 1.0f;  // 0..1

    // The sprite registered under the path (or made by the sprite loader); an unknown path
    // keeps the path for the renderer, with no known size.
    void SetSprite(const std::string& path);
    // Sizes the rectangle to the sprite's pixels, when they are known.
    void SizeToPicture();
};

}  // namespace engine
