/*
 * Drives sliders, hold buttons, on-screen joysticks, scroll areas and interface tweens the way a
 * player or game code would. Each test builds its control on the shared canvas, sends presses,
 * moves and releases at screen points or calls setters, then reads back values, listener calls and
 * rectangles. Points are worked out from CenterOf, and on the headless screen one canvas unit is
 * one pixel, so offsets can be compared with control sizes directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UiTweens.h"

namespace {

using engine::Input;

class ControlsTest : public ui_test::UiTest {
protected:
    // A slider 400 wide centred on the screen, with a fill bar and a knob.
    engine::Slider& MakeSlider(float min, float max) {
        auto& bar = PictureAt("slider", {0, 0}, {400, 20});
        auto* slider = bar.sceneObject().AddComponent<engine::Slider>();
        slider->minValue = min;
        slider->maxValue = max;
        auto& fill = Rect("fill", {0, 0}, {0, 0}, {0, 0}, &bar.sceneObject());
        // Anchors from corner to corner with zero size make the fill cover the whole bar; the
        // slider then shows its value by moving anchorMax.x between 0 and 1.
        fill.anchorMax = {1, 1};
        slider->fillRect = &fill;
        // The knob's anchors meet in one point on the left edge, so it keeps its 20 by 20 size
        // while the slider carries them along the bar.
        auto& knob = Rect("knob", {0, 0.5f}, {0, 0}, {20, 20}, &bar.sceneObject());
        slider->handleRect = &knob;
        return *slider;
    }
};

TEST_F(ControlsTest, ASliderClampsItsValueAndTellsOnlyOfChanges) {
    auto& slider = MakeSlider(0, 10);
    std::vector<float> told;
    slider.onValueChanged.AddListener([&](float v) { told.push_back(v); });

    // 25 is cut to 10 and told, the second 10 changes nothing and stays silent, and -3 is cut to 0
    // and told: three calls, two entries.
    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(10);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(told, (std::vector<float>{10, 0}));

    slider.wholeNumbers = true;
    // Rounding goes to the nearest whole number; cutting the fraction off would give 3.
    slider.SetValue(3.6f);
    EXPECT_EQ(slider.Value(), 4);
    slider.SetValue(8);
    // No SetValue follows the new maximum, so the stored 8 has to be held to the range when it is
    // read.
    slider.maxValue = 5;  // a gauge whose maximum drops under its value
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST_F(ControlsTest, PressingAndDraggingASliderSetsItsValueAlongItsLength) {
    auto& slider = MakeSlider(-20, 20);
    glm::vec2 centre = CenterOf(slider.sceneObject());
    // The bar's left end is 200 from the centre, so this point is 100 of 400 along: -20 + 0.25 *
    // 40 = -10.
    Press(centre + glm::vec2(-100, 0));  // a quarter along
    EXPECT_NEAR(slider.Value(), -10, 1e-4f);
    // The finger keeps the slider after leaving the bar; its place is cut to the right end, and
    // its height plays no part.
    MoveTo(centre + glm::vec2(500, 40));  // past the right end, off the bar
    EXPECT_NEAR(slider.Value(), 20, 1e-4f);
    // The centre stands for 0, so a release that did set the value would show here.
    Release(centre);
    EXPECT_NEAR(slider.Value(), 20, 1e-4f) << "a release sets nothing";
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.0f);

    // 0 lies halfway between -20 and 20, so the fill's edge and the knob's anchor both go to 0.5.
    slider.SetValue(0);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.5f);
    EXPECT_NEAR(CenterOf(slider.handleRect->sceneObject()).x, centre.x, 1e-3f) << "the knob sits at the value";

    slider.interactable = false;
    // The left end would mean -20; the value staying at 0 shows the press was refused.
    Press(centre + glm::vec2(-200, 0));
    Release(centre);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlsTest, AHoldButtonReportsPressAndRelease) {
    auto& picture = PictureAt("DumperUp", {0, 0}, {100, 100});
    auto* hold = picture.sceneObject().AddComponent<engine::HoldButton>();
    std::vector<bool> told;
    hold->onHold.AddListener([&](bool on) { told.push_back(on); });
    glm::vec2 at = CenterOf(picture.sceneObject());

    // The same finger number goes with the press, the move and the release, which makes them one
    // gesture.
    Press(at, 1);
    EXPECT_TRUE(hold->IsHeld());
    StepFrames(10);
    MoveTo({0, 0}, 1);
    Release({0, 0}, 1);
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "released off the button still lets go";

    Press(at, 1);
    // No frame is stepped before the list is read, so the release has to be told during SetActive
    // itself.
    picture.sceneObject().SetActive(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false})) << "hidden while held lets go";
    picture.sceneObject().SetActive(true);
    // The finger lifts after the button has already let go; a second "false" must not follow.
    Release(at, 1);
    EXPECT_EQ(told.size(), 4u);

    hold->interactable = false;
    Press(at, 1);
    Release(at, 1);
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(ControlsTest, AJoystickPublishesItsNamedAxesAndCentresOnRelease) {
    auto& pad = PictureAt("stick", {-400, -200}, {200, 200});
    auto* stick = pad.sceneObject().AddComponent<engine::OnScreenJoystick>();
    stick->horizontalAxis = "Horizontal3";
    stick->verticalAxis = "Vertical3";
    auto& knob = Rect("knob", {0.5f, 0.5f}, {0, 0}, {40, 40}, &pad.sceneObject());
    stick->handle = &knob;
    glm::vec2 centre = CenterOf(pad.sceneObject());

    // The pad is 200 wide, so its rim is 100 from the centre and 50 to the right is half
    // deflection.
    Press(centre + glm::vec2(50, 0), 2);
    EXPECT_NEAR(input().Axis("Horizontal3"), 0.5f, 1e-5f);
    EXPECT_NEAR(input().Axis("Vertical3"), 0.0f, 1e-5f);
    EXPECT_NEAR(knob.offset.x, 50, 1e-3f);

    // The deflection is cut by its length, not axis by axis: the direction (-1, 1) becomes about
    // (-0.707, 0.707), where separate limits would give (-1, 1).
    MoveTo(centre + glm::vec2(-300, 300), 2);  // far beyond the rim: full deflection
    EXPECT_NEAR(input().Axis("Horizontal3"), -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(input().Axis("Vertical3"), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(input().Axis("Vertical1"), 0.0f, 1e-5f) << "other axes untouched";

    Release(centre, 2);
    EXPECT_EQ(input().Axis("Horizontal3"), 0.0f);
    EXPECT_EQ(input().Axis("Vertical3"), 0.0f);
    EXPECT_EQ(knob.offset, glm::vec2(0.0f));
}

TEST_F(ControlsTest, AScrollAreaShowsTheTopAtOneAndTheBottomAtZero) {
    auto& view = Rect("view", {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* scroll = view.sceneObject().AddComponent<engine::ScrollArea>();
    view.sceneObject().AddComponent<engine::Picture>();
    auto& content = Rect("content", {0.5f, 1}, {0, 0}, {300, 1000}, &view.sceneObject());
    // With its pivot and anchors at the top, the content hangs from the view's upper edge, which
    // is position 1 before any scrolling.
    content.pivot = {0.5f, 1};
    scroll->content = &content;
    // Corner 0 is the lower left and corner 1 the upper left, with y growing upwards.
    auto viewTop = [&] { return view.Space().Corners()[1].y; };
    auto viewBottom = [&] { return view.Space().Corners()[0].y; };

    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.Space().Corners()[0].y, viewBottom(), 1e-3f);
    // The content is 1000 high in a view of 200, which leaves 800 to travel; halfway puts its top
    // 400 above the view's.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.Space().Corners()[1].y, viewTop() + 400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content.Space().Corners()[1].y, viewTop(), 1e-3f);

    glm::vec2 at = CenterOf(view.sceneObject());
    Press(at);
    // 200 of 800 is a quarter, taken from the starting position of 1, which gives 0.75.
    MoveTo(at + glm::vec2(0, 200));  // drag the content up by 200 of its 800 of travel
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    MoveTo(at - glm::vec2(0, 500));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f) << "no scrolling past the top";
    Release(at);
}

TEST_F(ControlsTest, UiTweensDriveGroupsPicturesSlidersAndCounters) {
    auto& panel = Rect("panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* group = panel.sceneObject().AddComponent<engine::TransparencyGroup>();
    group->alpha = 0.0f;
    auto& picture = PictureAt("bg", {0, 0}, {10, 10});
    picture.color = {1, 1, 1, 0};
    auto& slider = MakeSlider(0, 1);
    std::vector<float> told;
    slider.onValueChanged.AddListener([&](float v) { told.push_back(v); });
    auto* label = Rect("count", {0.5f, 0.5f}, {0, 0}, {10, 10}).sceneObject().AddComponent<engine::TextLabel>();

    engine::UiTweens::Fade(*group, 1.0f, 0.3f).SetRealTime();
    engine::UiTweens::Fade(picture, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc).SetRealTime();
    engine::UiTweens::Value(slider, 0.6f, 0.5f).SetRealTime();
    engine::UiTweens::Counter(*label, 20, 0, 1.0f).SetEase(engine::Ease::Linear).SetRealTime();
    // Game time stands still from here on, so these tweens can only advance because each was set
    // to real time.
    world().time().SetGameSpeed(0.0f);
    StepSeconds(0.25f);
    // The counter runs evenly from 20 to 0 in one second; after a quarter of it 5 are gone.
    EXPECT_EQ(label->text, "15");
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(picture.color.a, 1.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
    EXPECT_FLOAT_EQ(told.back(), 0.6f) << "the slider's listeners hear the tween";
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(world().Part<engine::Tweens>().ActiveCount(), 0);
}

TEST_F(ControlsTest, AUiTweenOfADestroyedPictureEndsQuietly) {
    auto& picture = PictureAt("bg", {0, 0}, {10, 10});
    bool completed = false;
    auto tween = engine::UiTweens::Color(picture, {0, 0, 0, 1}, 1.0f).OnComplete([&] { completed = true; });
    StepFrames(2);
    // The tween is two frames into its one second when its picture goes; the two seconds stepped
    // afterwards would be ample for a completion call to show up.
    world().Destroy(picture.sceneObject());
    StepSeconds(2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
