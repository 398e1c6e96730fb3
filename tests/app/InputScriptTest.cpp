// A script's fingers: they reach the controls a player could touch, at their places on screen.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Slider.h"
#include "tests/support/TestWorld.h"

namespace {

class ScriptFingers : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        canvas = &world().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    engine::SceneObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
        auto& o = world().CreateObject(name, &canvas->transform());
        auto& rect = engine::UiRect::Of(o);
        rect.offset = at;
        rect.size = size;
        o.AddComponent<engine::Picture>();
        return o;
    }
    // Plays the events at the start of the next frames, as a replay does.
    void Play(std::vector<app::ScriptEvent> events) {
        player = std::make_unique<app::ScriptPlayer>(app::InputScript{std::move(events)});
        player->Install();
    }
    engine::SceneObject* canvas = nullptr;
    std::unique_ptr<app::ScriptPlayer> player;
};

TEST_F(ScriptFingers, TapAndClickPressWhatIsOnTopAndNothingElse) {
    int next = 0;
    int hiddenClicks = 0;
    Box("Next", {-200, 0}, {200, 90}).AddComponent<engine::Button>()->onClick.AddListener([&next] { ++next; });
    auto& under = Box("Under", {200, 0}, {200, 90});
    under.AddComponent<engine::Button>()->onClick.AddListener([&hiddenClicks] { ++hiddenClicks; });
    Box("Cover", {200, 0}, {400, 200});
    Play({{0.0, "tap", "Next", 0}, {0.1, "click", "Next", 0}, {0.2, "tap", "Under", 0}});
    StepSeconds(0.3f);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "covered by Cover"));
}

TEST_F(ScriptFingers, APressHoldsUntilItsReleaseWhileAnotherFingerTaps) {
    auto* gas = Box("GasButton", {400, -200}, {150, 150}).AddComponent<engine::HoldButton>();
    int taps = 0;
    Box("Pause", {-400, 200}, {120, 64}).AddComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    Play({{0.0, "press", "GasButton", 0}, {0.5, "tap", "Pause", 0}, {1.0, "release", "GasButton", 0}});
    StepSeconds(0.6f);
    EXPECT_TRUE(gas->IsHeld());
    EXPECT_EQ(taps, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(gas->IsHeld());
}

TEST_F(ScriptFingers, ASliderIsTappedWhereItsValueLies) {
    auto& track = Box("BladeSlider", {0, -250}, {400, 36});
    auto* slider = track.AddComponent<engine::Slider>();
    slider->minValue = -15;
    slider->maxValue = 25;
    Play({{0.0, "slider", "BladeSlider", 10}});
    StepFrames(2);
    EXPECT_NEAR(slider->Value(), 10.0f, 0.2f);
}

TEST_F(ScriptFingers, AHiddenControlOfTheSameNameIsPassedOverForTheShownOne) {
    int shown = 0;
    int hidden = 0;
    auto& old = Box("Restart", {0, 0}, {200, 90});
    old.AddComponent<engine::Button>()->onClick.AddListener([&hidden] { ++hidden; });
    old.SetActive(false);
    Box("Restart", {0, -200}, {200, 90}).AddComponent<engine::Button>()->onClick.AddListener([&shown] { ++shown; });
    Play({{0.0, "tap", "Restart", 0}});
    StepFrames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
