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
    engine::Input& input() { return world().Part<engine::Input>(); }
    engine::Gamepad& pad() { return world().Part<engine::Gamepad>(); }
    void SetUp() override {
        TestWorld::SetUp();
        pad().Connected("test pad", true);
    }
    bool CursorFingerDown() {
        for (const auto& t : input().Touches()) {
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
        pad().Axis("PadRightY", c.raw);
        EXPECT_NEAR(input().Axis("PadRightY"), c.read, 1e-4f) << c.raw;
    }
    pad().Button("y", true);
    StepFrames(1);
    EXPECT_TRUE(input().KeyPressed("pad y"));
}

TEST_F(GamepadTest, TheLeftStickMovesTheRingUnlessTheGameDrivesWithItAndADownIsAFingerThere) {
    glm::vec2 start = pad().CursorPosition();
    pad().Axis("PadLeftX", 1.0f);
    StepFrames(10);
    EXPECT_GT(pad().CursorPosition().x, start.x + 50.0f);
    EXPECT_TRUE(pad().CursorShown());
    glm::vec2 held = pad().CursorPosition();
    for (int i = 0; i < 10; ++i) {
        pad().ClaimSticks();  // as the driving code does every frame
        StepFrames(1);
    }
    EXPECT_EQ(pad().CursorPosition(), held) << "a stick that drives moves no ring";
    EXPECT_FALSE(pad().CursorShown());
    pad().Axis("PadLeftX", 0.0f);
    StepFrames(1);
    pad().Button("a", true);
    StepFrames(1);
    EXPECT_TRUE(CursorFingerDown()) << "A is a finger at the ring";
    pad().Button("a", false);
    StepFrames(2);
    EXPECT_FALSE(CursorFingerDown());
}

TEST_F(GamepadTest, UnpluggedItLetsGoOfEverythingItHeld) {
    pad().Axis("PadTriggerR", 1.0f);
    pad().Button("lb", true);
    pad().Button("a", true);
    StepFrames(1);
    ASSERT_TRUE(input().KeyHeld("pad lb"));
    ASSERT_TRUE(CursorFingerDown());
    pad().Connected("test pad", false);
    StepFrames(2);
    EXPECT_EQ(input().Axis("PadTriggerR"), 0.0f);
    EXPECT_FALSE(input().KeyHeld("pad lb"));
    EXPECT_FALSE(CursorFingerDown());
}

}  // namespace
