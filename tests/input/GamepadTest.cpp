// A gamepad as the window feeds it: sticks and triggers as named axes with a dead zone, buttons
// as keys, a ring cursor and a finger at it while nothing drives with the sticks, and nothing
// left held when it is unplugged.
#include "platform/input/Gamepad.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Gamepad;
using engine::Input;

class GamepadTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Gamepad::SetScreenSize({1280, 720});
        Gamepad::Connected("test pad", true);
    }
    void TearDown() override {
        if (Gamepad::IsConnected()) Gamepad::Connected("test pad", false);
        TestWorld::TearDown();
    }
    static bool CursorFingerDown() {
        for (const auto& t : Input::Touches()) {
            if (t.fingerId == Gamepad::kCursorFinger && t.phase != engine::TouchPhase::Ended) return true;
        }
        return false;
    }
};

TEST_F(GamepadTest, SticksReadAsAxesPastTheirDeadZone) {
    struct Case {
        float raw, read;
    };
    for (Case c : {Case{0.1f, 0.0f}, Case{0.15f, 0.0f}, Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}, Case{0.575f, 0.5f}}) {
        Gamepad::Axis("PadRightY", c.raw);
        EXPECT_NEAR(Input::Axis("PadRightY"), c.read, 1e-4f) << c.raw;
    }
    Gamepad::Button("y", true);
    StepFrames(1);
    EXPECT_TRUE(Input::KeyPressed("pad y"));
}

TEST_F(GamepadTest, TheLeftStickMovesTheRingUnlessTheGameDrivesWithItAndADownIsAFingerThere) {
    glm::vec2 start = Gamepad::CursorPosition();
    Gamepad::Axis("PadLeftX", 1.0f);
    StepFrames(10);
    EXPECT_GT(Gamepad::CursorPosition().x, start.x + 50.0f);
    EXPECT_TRUE(Gamepad::CursorShown());
    glm::vec2 held = Gamepad::CursorPosition();
    for (int i = 0; i < 10; ++i) {
        Gamepad::ClaimSticks();  // as the driving code does every frame
        StepFrames(1);
    }
    EXPECT_EQ(Gamepad::CursorPosition(), held) << "a stick that drives moves no ring";
    EXPECT_FALSE(Gamepad::CursorShown());
    Gamepad::Axis("PadLeftX", 0.0f);
    StepFrames(1);
    Gamepad::Button("a", true);
    StepFrames(1);
    EXPECT_TRUE(CursorFingerDown()) << "A is a finger at the ring";
    Gamepad::Button("a", false);
    StepFrames(2);
    EXPECT_FALSE(CursorFingerDown());
}

TEST_F(GamepadTest, UnpluggedItLetsGoOfEverythingItHeld) {
    Gamepad::Axis("PadTriggerR", 1.0f);
    Gamepad::Button("lb", true);
    Gamepad::Button("a", true);
    StepFrames(1);
    ASSERT_TRUE(Input::KeyHeld("pad lb"));
    ASSERT_TRUE(CursorFingerDown());
    Gamepad::Connected("test pad", false);
    StepFrames(2);
    EXPECT_EQ(Input::Axis("PadTriggerR"), 0.0f);
    EXPECT_FALSE(Input::KeyHeld("pad lb"));
    EXPECT_FALSE(CursorFingerDown());
}

}  // namespace
