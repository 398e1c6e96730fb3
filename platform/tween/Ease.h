#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1
// (back overshoots in between).
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
