#include "ResolutionScale.h"

#include <algorithm>

namespace engine {

namespace {
// The pixel work goes with the square of the scale: a tenth down is a fifth fewer pixels.
constexpr float kStepDown = 0.1f;
constexpr float kStepUp = 0.05f;
constexpr int kSettleFrames = 10;  // frames a new scale is given before it is judged
constexpr int kRoomFrames = 60;    // a second of frames with room to spare, in a row, before going up
constexpr float kRoom = 0.7f;      // of the budget: room enough to go up
constexpr float kOver = 1.05f;     // of the budget: too slow (a synced frame is the budget itself)
}  // namespace

void ResolutionScale::SetQuality(DrawQuality quality) {
    quality_ = quality;
    scale_ = quality == DrawQuality::Low ? kLowest : 1.0f;
    sinceChange_ = 0;
}

float ResolutionScale::Next(float frameSeconds) {
    // A stall (a load, the window moved) counts as one slow frame, not as many.
    const float t = std::clamp(frameSeconds, 0.0f, 2.0f * kBudgetSeconds);
    average_ += (t - average_) * 0.1f;
    if (quality_ != DrawQuality::Auto) return scale_;
    ++sinceChange_;
    roomy_ = average_ < kRoom * kBudgetSeconds ? roomy_ + 1 : 0;
    if (average_ > kOver * kBudgetSeconds && sinceChange_ >= kSettleFrames && scale_ > kLowest) {
        scale_ = std::max(kLowest, scale_ - kStepDown);
        sinceChange_ = 0;
    } else if (roomy_ >= kRoomFrames && sinceChange_ >= kRoomFrames && scale_ < 1.0f) {
        scale_ = std::min(1.0f, scale_ + kStepUp);
        sinceChange_ = 0;
    }
    return scale_;
}

}  // namespace engine
