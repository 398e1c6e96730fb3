// The scene's resolution following the frame times, and a frame drawn at the lowest scale: the
// scene coarser, the HUD's text the very same pixels as at full resolution.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ResolutionScale.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "tests/support/drawing/DrawingTest.h"

namespace {

using engine::DrawQuality;
using engine::ResolutionScale;

// Feeds the same frame time again and again and returns the scale reached. The scaler keeps its
// state between calls.
float AfterFrames(ResolutionScale& scale, int frames, float seconds) {
    for (int i = 0; i < frames; ++i) scale.Next(seconds);
    return scale.Scale();
}

TEST(ResolutionScaleTest, AutoFallsWhenFramesAreSlowAndComesBackWhenTheyHaveRoom) {
    // One scaler runs through the whole test, so each check starts from the scale the one before
    // it left. Changing the order changes what is tested.
    ResolutionScale scale;
    EXPECT_FLOAT_EQ(AfterFrames(scale, 120, 1.0f / 60.0f), 1.0f) << "frames in their budget keep it sharp";
    const float falling = AfterFrames(scale, 30, 0.030f);
    EXPECT_LT(falling, 1.0f) << "half a second of 30-ms frames";
    EXPECT_FLOAT_EQ(AfterFrames(scale, 120, 0.030f), ResolutionScale::kLowest) << "never below the lowest";
    EXPECT_FLOAT_EQ(AfterFrames(scale, 30, 0.008f), ResolutionScale::kLowest) << "a moment's room is not enough";
    // Ten times as many frames as the moment before, 4.8 s in all. Coming back takes longer than
    // falling, which keeps the scale from swinging to and fro.
    EXPECT_FLOAT_EQ(AfterFrames(scale, 60 * 10, 0.008f), 1.0f) << "back to full once frames have room";
    // A single long frame must not lower the scale, however long it is.
    scale.Next(1.5f);  // a stall: one slow frame
    EXPECT_FLOAT_EQ(AfterFrames(scale, 5, 0.008f), 1.0f);

    // With a fixed quality the frame times have no say: slow and fast frames alike leave the scale
    // where the setting puts it.
    for (auto [quality, expected] : {std::pair{DrawQuality::High, 1.0f}, std::pair{DrawQuality::Low, ResolutionScale::kLowest}}) {
        scale.SetQuality(quality);
        EXPECT_FLOAT_EQ(AfterFrames(scale, 120, 0.030f), expected);
        EXPECT_FLOAT_EQ(AfterFrames(scale, 600, 0.008f), expected);
    }
}

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class ScaledFrameTest : public testing_support::DrawingTest {
protected:
    ScaledFrameTest() : DrawingTest({kWidth, kHeight}) {}

    // Steps a frame and returns a copy of its pixels, so the sharp picture stays intact while the
    // coarse one is drawn.
    engine::Image DrawFrame() {
        window_->PollEvents();
        StepFrames(1);
        return window_->renderer().ReadFrame();
    }
};

TEST_F(ScaledFrameTest, AtTheLowestScaleTheSceneIsCoarserAndTheHudTextIsTheSamePixels) {
    engine::SceneObject& eye = world().CreateObject("Camera");
    eye.transform().SetPosition({0, 1, -4});
    eye.AddComponent<engine::Camera>();
    world().CreateObject("Sun").AddComponent<engine::Light>();
    engine::SceneObject& box = world().CreateObject("Box");
    box.transform().SetPosition({0, 1, 0});
    box.transform().SetEulerAngles({20, 35, 0});
    box.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(0.9f, 0.1f, 0.1f, 1));

    engine::SceneObject& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& plate = world().CreateObject("Plate", &canvas.transform());
    auto& rect = *plate.AddComponent<engine::UiRect>();
    // Pins the plate by its top left corner. Canvas y points up, so the offset of -20 moves it
    // down into the window.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.offset = {20, -20};
    rect.size = {420, 90};
    // Opaque, so that the scene behind cannot show through and make the HUD's pixels differ.
    plate.AddComponent<engine::Picture>()->color = {0.1f, 0.1f, 0.15f, 1};
    engine::SceneObject& text = world().CreateObject("Clock", &plate.transform());
    auto& textRect = *text.AddComponent<engine::UiRect>();
    textRect.anchorMin = {0, 0};
    textRect.anchorMax = {1, 1};
    textRect.size = {0, 0};
    auto* label = text.AddComponent<engine::TextLabel>();
    label->text = "剩余时间 01 : 21";
    label->fontSize = 48;

    const engine::Image sharp = DrawFrame();
    ASSERT_EQ(window_->renderer().SceneSize(), glm::ivec2(kWidth, kHeight));
    // Changed between the two frames with the scene left alone, so what differs in the pictures
    // comes from the scale.
    window_->SetQuality(DrawQuality::Low);
    const engine::Image coarse = DrawFrame();
    ASSERT_EQ(coarse.width, kWidth) << "the frame itself keeps the window's size";
    // 0.6 of the window on each side: 640 * 0.6 = 384 and 360 * 0.6 = 216.
    EXPECT_EQ(window_->renderer().SceneSize(), glm::ivec2(384, 216));

    // The plate's rectangle (canvas units: 1280 x 720 on a 640 x 360 window).
    const int x0 = 10, y0 = 10, x1 = 10 + 210, y1 = 10 + 45;
    int differing = 0, bright = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x) * 4;
            // Compares for exact equality, with no tolerance, in red, green and blue.
            for (int c = 0; c < 3; ++c) differing += sharp.rgba[i + c] != coarse.rgba[i + c];
            bright += sharp.rgba[i] > 180 && sharp.rgba[i + 1] > 180;
        }
    }
    // Guards the next check, since a plate without text would match itself too.
    EXPECT_GT(bright, 200) << "the clock's glyphs are drawn";
    EXPECT_EQ(differing, 0) << "the HUD is drawn at full resolution whatever the scene's scale";

    int sceneDiffers = 0, red = 0;
    // Starts at row 90, below the plate's last row of 54, so the HUD adds nothing to these counts.
    for (int y = kHeight / 4; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x) * 4;
            sceneDiffers += sharp.rgba[i] != coarse.rgba[i];
            red += coarse.rgba[i] > 120 && coarse.rgba[i + 1] < 80;
        }
    }
    EXPECT_GT(red, 2000) << "the box is still in the coarser scene";
    EXPECT_GT(sceneDiffers, 100) << "the scene was drawn coarser";
}

}  // namespace
