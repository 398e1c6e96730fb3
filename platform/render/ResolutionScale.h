#pragma once
// How sharp the scene is drawn: its resolution as a part of the window's, chosen to keep the
// frames within their budget. Auto follows the frame times (down to kLowest when frames are
// slow, back up to 1 when they have room to spare); high keeps the full resolution, low the
// lowest. The UI is never scaled.
namespace engine {

enum class DrawQuality { Auto, High, Low };

class ResolutionScale {
public:
    static constexpr float kLowest = 0.6f;
    static constexpr float kBudgetSeconds = 1.0f / 60.0f;

    void SetQuality(DrawQuality quality);
    DrawQuality Quality() const { return quality_; }
    // One frame's time, start to start; gives the scale for the next frame.
    float Next(float frameSeconds);
    float Scale() const { return scale_; }

private:
    DrawQuality quality_ = DrawQuality::Auto;
    float scale_ = 1.0f;
    float average_ = kBudgetSeconds * 0.75f;  // the frame time, smoothed over about ten frames
    int sinceChange_ = 0;                     // frames since the scale last moved
    int roomy_ = 0;                           // frames in a row with room to spare
};

}  // namespace engine
