/*
 * Reshapes linear progress into curved progress. ApplyEase clamps the input, then picks a curve.
 * The power, circ and back families are defined only by their in form, and the out and in-out
 * forms are made from it by mirroring. Bounce goes the other way: its out form is written out and
 * the in form is derived from that.
 */
#include "Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness, each shifted to its own centre and raised so that
// neighbours meet. At t = 1/2.75 the first piece gives 1, and the second gives 0.25 + 0.75 = 1.
// The last piece ends at 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a curve: the in curve on the first half, its mirror on the second.
template <class In>
float InOut(float t, In in) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InPow(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Negative while t is below s / (s + 1), about 0.63 for kBack, so callers must accept results
// outside [0, 1].
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Mirrors an in curve through the centre: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return out([](float u) { return InPow(u, 2); });
        case Ease::InOutQuad: return InOut(t, [](float u) { return InPow(u, 2); });
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return out([](float u) { return InPow(u, 3); });
        case Ease::InOutCubic: return InOut(t, [](float u) { return InPow(u, 3); });
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return out([](float u) { return InPow(u, 5); });
        case Ease::InOutQuint: return InOut(t, [](float u) { return InPow(u, 5); });
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return out(InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t, kBack);
        case Ease::OutBack: return out([](float u) { return InBack(u, kBack); });
        case Ease::InOutBack: return InOut(t, [](float u) { return InBack(u, kBackInOut); });
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    return t;
}

}  // namespace engine
