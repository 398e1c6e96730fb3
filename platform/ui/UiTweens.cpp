/*
 * Builds tweens that drive a UI component's alpha, colour, value or text. Most go through Of,
 * which pairs a getter for the starting value with a setter for each step. The callbacks hold a
 * Ref instead of a pointer and look it up on each run, so a tween may outlive its component.
 */
#include "UiTweens.h"

#include <cmath>
#include <memory>
#include <string>

#include "Graphic.h"
#include "Slider.h"
#include "TextLabel.h"
#include "TransparencyGroup.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// A tween of one value of a component: read at the start, written while the component lives.
template <class C, class T>
Tween Of(C& component, T end, float duration, T (*get)(const C&), void (*set)(C&, const T&)) {
    Ref<C> ref(&component);
    Tween tween = component.world().template Part<Tweens>().template To<T>(
        [ref, get, end] {
            const C* c = ref.Get();
            // With the component gone there is no start to read, so the end value stands in for
            // it.
            return c ? get(*c) : end;
        },
        [ref, set](const T& v) {
            if (C* c = ref.Get()) set(*c, v);
        },
        end, duration);
    tween.SetTarget(component);
    return tween;
}

}  // namespace

Tween UiTweens::Fade(TransparencyGroup& group, float alpha, float duration) {
    return Of<TransparencyGroup, float>(
        group, alpha, duration, [](const TransparencyGroup& g) { return g.alpha; },
        [](TransparencyGroup& g, const float& v) { g.alpha = v; });
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    // Only alpha is written, so the red, green and blue can be changed meanwhile without being
    // overwritten.
    return Of<Graphic, float>(
        graphic, alpha, duration, [](const Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& v) { g.color.a = v; });
}

Tween UiTweens::Color(Graphic& graphic, glm::vec4 color, float duration) {
    return Of<Graphic, glm::vec4>(
        graphic, color, duration, [](const Graphic& g) { return g.color; },
        [](Graphic& g, const glm::vec4& v) { g.color = v; });
}

Tween UiTweens::Value(Slider& slider, float value, float duration) {
    // Steps go through SetValue, so they are clamped to the range and the slider's listeners run
    // during the tween whenever the reading changes.
    return Of<Slider, float>(
        slider, value, duration, [](const Slider& s) { return s.Value(); },
        [](Slider& s, const float& v) { s.SetValue(v); });
}

Tween UiTweens::Counter(TextLabel& label, int from, int to, float duration) {
    Ref<TextLabel> ref(&label);
    Tween tween = label.world().Part<Tweens>().Value(static_cast<float>(from), static_cast<float>(to), duration, [ref](float v) {
        // Rounds to the nearest whole number, halves away from zero: 1.4 shows 1 and 1.5 shows 2.
        if (TextLabel* l = ref.Get()) l->text = std::to_string(static_cast<long>(std::lround(v)));
    });
    tween.SetTarget(label);
    return tween;
}

}  // namespace engine
