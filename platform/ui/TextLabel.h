#pragma once
// A line or block of text in its rectangle. Labels let pointer hits through unless asked,
// so a caption never hides the button under it.
#include <string>

#include "Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class TextLabel final : public Graphic {
public:
    TextLabel() { hitTestable = false; }

    std::string text;
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Lines that do not fit the rectangle are left out (the first always shows) instead of
    // running past it: for text the game does not write, such as a host's advert titles.
    bool clipToRect = false;
};

}  // namespace engine
