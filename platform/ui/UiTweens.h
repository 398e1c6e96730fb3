#pragma once
// Tweens of UI targets; each ends quietly once its component is gone.
#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace engine {

class Graphic;
class Slider;
class TextLabel;
class TransparencyGroup;

class UiTweens {
public:
    static Tween Fade(TransparencyGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween Color(Graphic& graphic, glm::vec4 color, float duration);
    static Tween Value(Slider& slider, float value, float duration);
    // Counts the label's text through the whole numbers from one to the other.
    static Tween Counter(TextLabel& label, int from, int to, float duration);
};

}  // namespace engine
