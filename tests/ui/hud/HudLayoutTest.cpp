// The HUD of every level on a wide, a 4:3 and a tall screen: nothing it shows lies over
// anything else it shows, and all of it is on the screen; the speed gauge goes with the HUD;
// the excavator's tool mode keeps the pad's right stick for the arm.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "platform/vehicle/FollowCamera.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"

namespace {

using engine::SceneObject;

// What the HUD shows as separate things, each a rectangle of its own.
const char* const kParts[] = {
    "Clock", "LevelLine", "FuelGauge", "PauseBtn", "SettingBtn", "MiniMap", "ModeSwitchBtn", "SpeedGauge", "TaskLine",
    // the drive buttons of the HUD and of the excavator's own set
    "LeftButton", "RightButton", "GasButton", "ReverseButton", "BrakeButton", "LeftTurnButton", "RightTurnButton",
    "RaceButton", "BreakButton",
    // the machines' tools
    "BladeLabel", "BladeSlider", "ForkUpButton", "ForkDownButton", "DumpUpButton", "DumpDownButton", "ArmJoystick1",
    "ArmJoystick2", "WorkerStick"};

struct Box {
    std::string name;
    glm::vec2 min, max;
};

std::vector<Box> ShownParts(const engine::World& world) {
    std::vector<Box> out;
    for (auto& object : world.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        for (const char* part : kParts) {
            if (object->name != part) continue;
            auto corners = engine::UiRect::SpaceOf(*object).Corners();
            Box b{part, corners[0], corners[0]};
            for (glm::vec2 c : corners) {
                b.min = glm::min(b.min, c);
                b.max = glm::max(b.max, c);
            }
            out.push_back(b);
        }
    }
    return out;
}

struct Screen {
    const char* name;
    glm::vec2 size;
    int safeArea = 0;  // the channel's safe-area size (a notch's margin)
};

class HudLayout : public hud_test::HudFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void ExpectNothingOverlaps(const std::string& when) {
        const glm::vec2 screen = GetParam().size;
        std::vector<Box> parts = ShownParts(world());
        ASSERT_GE(parts.size(), 5u) << when;
        for (size_t i = 0; i < parts.size(); ++i) {
            const Box& a = parts[i];
            EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max.x <= screen.x + 0.5f && a.max.y <= screen.y + 0.5f)
                << when << ": " << a.name << " is off the screen";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Box& b = parts[j];
                glm::vec2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
                EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f)
                    << when << ": " << a.name << " and " << b.name << " overlap by " << overlap.x << " x " << overlap.y;
            }
        }
    }
};

TEST_P(HudLayout, NothingTheHudShowsLiesOverAnythingElseInAnyLevel) {
    world().Part<engine::UserInterface>().SetScreenSize(GetParam().size);
    // The panels' canvas is made with the first panel; from the next scene load on it is
    // fitted to the screen with the others, as it is when a level is reached from the menus.
    Play(1);
    UntilHud();
    for (int level = 1; level <= 10; ++level) {
        // As the loading scene between two levels does: the last level's HUD goes.
        world().Part<game::UIManager>().HidePanel<game::GamePanel>();
        StepSeconds(1.0f);
        Play(level);
        UntilHud();
        if (GetParam().safeArea > 0) AnswerHost("callChannel", "{\"safeSize\":" + std::to_string(GetParam().safeArea) + "}");
        StepFrames(1);
        ExpectNothingOverlaps("level " + std::to_string(level));
        if (Shown("ModeSwitchBtn")) {
            Tap("ModeSwitchBtn");
            ExpectNothingOverlaps("level " + std::to_string(level) + " with the arm's controls");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(Screen{"Wide", {1280, 720}}, Screen{"FourByThree", {1024, 768}},
                                           Screen{"Tall", {720, 1280}}, Screen{"WideWithANotch", {1560, 720}, 90},
                                           Screen{"PhoneSideways", {2532, 1170}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Hud : public hud_test::HudFixture {};

TEST_F(Hud, TheSpeedGaugeIsPartOfTheHudAndGoesWithIt) {
    Play(1);
    UntilHud();
    SceneObject* gauge = Shown("SpeedGauge");
    ASSERT_NE(gauge, nullptr);
    auto* panel = world().Part<game::UIManager>().GetPanel<game::GamePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(gauge->transform().IsChildOf(panel->transform()));
    world().Part<game::UIManager>().HidePanel<game::GamePanel>();
    StepFrames(1);
    EXPECT_EQ(Shown("SpeedGauge"), nullptr);
}

TEST_F(Hud, InToolModeThePadsRightStickWorksTheArmAndNotTheCamera) {
    Play(2);
    UntilHud();
    auto* camera = world().FindComponent<engine::FollowCamera>();
    ASSERT_NE(camera, nullptr);
    auto orbitFor = [&](float seconds) {
        float before = camera->OrbitYaw();
        world().Part<engine::Input>().SetAxis("PadRightX", 1.0f);
        StepSeconds(seconds);
        world().Part<engine::Input>().SetAxis("PadRightX", 0.0f);
        return camera->OrbitYaw() - before;
    };
    EXPECT_GT(std::abs(orbitFor(0.3f)), 10.0f) << "driving: the stick turns the camera";
    Tap("ModeSwitchBtn");
    EXPECT_NEAR(orbitFor(0.3f), 0.0f, 0.5f) << "digging: the stick is the arm's";
    Tap("ModeSwitchBtn");
    EXPECT_GT(std::abs(orbitFor(0.3f)), 10.0f) << "driving again";
}

}  // namespace
