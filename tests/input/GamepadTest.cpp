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

// Each test begins with a connected pad on a 1280 by 720 screen. What the pad feeds is mostly
// checked through Input, where game code would read it.
class GamepadTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        world().Part<engine::Gamepad>().SetScreenSize({1280, 720});
        world().Part<engine::Gamepad>().Connected("test pad", true);
    }
    void TearDown() override {
        // The unplugging test has already disconnected the pad, so a second disconnect is not
        // sent.
        if (world().Part<engine::Gamepad>().IsConnected()) world().Part<engine::Gamepad>().Connected("test pad", false);
        TestWorld::TearDown();
    }
    bool CursorFingerDown() {
        for (const auto& t : world().Part<engine::Input>().Touches()) {
            // A lifted finger is still listed for a frame as Ended, so being in the list is not
            // enough to count as down.
            if (t.fingerId == Gamepad::kCursorFinger && t.phase != engine::TouchPhase::Ended) return true;
        }
        return false;
    }
};

TEST_F(GamepadTest, SticksReadAsAxesPastTheirDeadZone) {
    struct Case {
        float raw, read;
    };
    // The dead zone is 0.15, and the rest of the travel is stretched over the full range: 0.575
    // reads as (0.575 - 0.15) / (1 - 0.15) = 0.5. The value therefore grows from zero at the edge
    // instead of jumping.
    for (Case c : {Case{0.1f, 0.0f}, Case{0.15f, 0.0f}, Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}, Case{0.575f, 0.5f}}) {
        world().Part<engine::Gamepad>().Axis("PadRightY", c.raw);
        EXPECT_NEAR(world().Part<engine::Input>().Axis("PadRightY"), c.read, 1e-4f) << c.raw;
    }
    world().Part<engine::Gamepad>().Button("y", true);
    // The axis above could be read at once, but a button is a key and its press shows after a
    // frame.
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Input>().KeyPressed("pad y"));
}

TEST_F(GamepadTest, TheLeftStickMovesTheRingUnlessTheGameDrivesWithItAndADownIsAFingerThere) {
    glm::vec2 start = world().Part<engine::Gamepad>().CursorPosition();
    world().Part<engine::Gamepad>().Axis("PadLeftX", 1.0f);
    StepFrames(10);
    EXPECT_GT(world().Part<engine::Gamepad>().CursorPosition().x, start.x + 50.0f);
    EXPECT_TRUE(world().Part<engine::Gamepad>().CursorShown());
    // The stick stays fully over from here on, so only the claims can be what holds the ring
    // still.
    glm::vec2 held = world().Part<engine::Gamepad>().CursorPosition();
    for (int i = 0; i < 10; ++i) {
        world().Part<engine::Gamepad>().ClaimSticks();  // as the driving code does every frame
        StepFrames(1);
    }
    EXPECT_EQ(world().Part<engine::Gamepad>().CursorPosition(), held) << "a stick that drives moves no ring";
    EXPECT_FALSE(world().Part<engine::Gamepad>().CursorShown());
    // The stick is centred and a frame passes with no claim before A goes down, so the press comes
    // while nothing drives.
    world().Part<engine::Gamepad>().Axis("PadLeftX", 0.0f);
    StepFrames(1);
    world().Part<engine::Gamepad>().Button("a", true);
    StepFrames(1);
    EXPECT_TRUE(CursorFingerDown()) << "A is a finger at the ring";
    world().Part<engine::Gamepad>().Button("a", false);
    StepFrames(2);
    EXPECT_FALSE(CursorFingerDown());
}

TEST_F(GamepadTest, UnpluggedItLetsGoOfEverythingItHeld) {
    world().Part<engine::Gamepad>().Axis("PadTriggerR", 1.0f);
    world().Part<engine::Gamepad>().Button("lb", true);
    world().Part<engine::Gamepad>().Button("a", true);
    StepFrames(1);
    // These checks show that the key and the finger really were held; without them the ones after
    // the unplugging could pass on a pad that never registered.
    ASSERT_TRUE(world().Part<engine::Input>().KeyHeld("pad lb"));
    ASSERT_TRUE(CursorFingerDown());
    world().Part<engine::Gamepad>().Connected("test pad", false);
    StepFrames(2);
    EXPECT_EQ(world().Part<engine::Input>().Axis("PadTriggerR"), 0.0f);
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("pad lb"));
    EXPECT_FALSE(CursorFingerDown());
}

}  // namespace
