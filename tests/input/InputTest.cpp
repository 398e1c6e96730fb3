/*
 * Feeds key, axis and pointer events to Input and checks what game code reads back, frame by
 * frame. Key events wait for the next StepFrames, while a value given to SetAxis can be read
 * straight away. Press and release flags last one frame, and a touch goes from Began to Ended
 * before it leaves the list. An axis is the sum of its sources, kept between -1 and 1.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class InputTest : public testing_support::TestWorld {};

TEST_F(InputTest, AKeyReadsPressedForExactlyOneFrameAndReleasedForOne) {
    world().Part<engine::Input>().KeyDown("space");
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("space")) << "fed keys wait for the next frame";
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Input>().KeyPressed("space"));
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("space"));
    StepFrames(1);
    EXPECT_FALSE(world().Part<engine::Input>().KeyPressed("space"));
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("space"));
    world().Part<engine::Input>().KeyUp("space");
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Input>().KeyReleased("space"));
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("space"));
    StepFrames(1);
    EXPECT_FALSE(world().Part<engine::Input>().KeyReleased("space"));
}

// The release is held over to the second frame. If both events were applied at once, a quick tap
// would be over before any code could see the key held.
TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsSeenInTwoFrames) {
    world().Part<engine::Input>().KeyDown("F9");
    // Fed as "F9" and released as "f9": key names match whatever their case, so both events act on
    // one key.
    world().Part<engine::Input>().KeyUp("f9");
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Input>().KeyPressed("f9"));
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("f9"));
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Input>().KeyReleased("f9"));
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("f9"));
    EXPECT_FALSE(world().Part<engine::Input>().KeyPressed("f9"));
}

TEST_F(InputTest, KeyRepeatsDoNotPressAgain) {
    world().Part<engine::Input>().KeyDown("q");
    StepFrames(1);
    // A second down with no up between is what a system's key repeat looks like. The key is
    // already held, so it must not count as a new press.
    world().Part<engine::Input>().KeyDown("q");
    StepFrames(1);
    EXPECT_FALSE(world().Part<engine::Input>().KeyPressed("q"));
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("q"));
}

TEST_F(InputTest, KeyboardAxesFollowArrowsAndLetters) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel to 0, while two keys for the same direction count once: left and a
    // together give -1, not -2.
    const Case cases[] = {
        {{}, 0, 0},
        {{"right"}, 1, 0},
        {{"a"}, -1, 0},
        {{"left", "right"}, 0, 0},
        {{"left", "a"}, -1, 0},
        {{"w"}, 0, 1},
        {{"down", "d"}, 1, -1},
    };
    for (const Case& c : cases) {
        for (const char* k : c.keys) world().Part<engine::Input>().KeyDown(k);
        StepFrames(1);
        EXPECT_EQ(world().Part<engine::Input>().Axis("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_EQ(world().Part<engine::Input>().Axis("Vertical"), c.vertical) << c.keys.size();
        // Releasing the keys and stepping a frame lets the next case start with nothing held.
        for (const char* k : c.keys) world().Part<engine::Input>().KeyUp(k);
        StepFrames(1);
    }
}

TEST_F(InputTest, SetAxesAreClampedAndAddToTheKeys) {
    EXPECT_EQ(world().Part<engine::Input>().Axis("Vertical1"), 0.0f);
    world().Part<engine::Input>().SetAxis("Vertical1", 0.4f);
    // Outside the range on purpose: -7 must read as -1.
    world().Part<engine::Input>().SetAxis("Horizontal3", -7.0f);
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Vertical1"), 0.4f);
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Horizontal3"), -1.0f);

    world().Part<engine::Input>().SetAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Horizontal"), 0.5f);
    // The key adds its 1 to the 0.5 already set, and the sum of 1.5 is cut to 1.
    world().Part<engine::Input>().KeyDown("right");
    StepFrames(1);
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Horizontal"), 1.0f);
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndLeaves) {
    world().Part<engine::Input>().PointerDown(3, {10, 20});
    StepFrames(1);
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].fingerId, 3);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Began);

    StepFrames(1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Stationary);

    // Two moves within one frame become one change. The delta is counted from where the touch
    // stood in the last frame, (18 - 10, 24 - 20) = (8, 4), and not from the move before, which
    // would give (3, 4).
    world().Part<engine::Input>().PointerMove(3, {15, 20});
    world().Part<engine::Input>().PointerMove(3, {18, 24});
    StepFrames(1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].position, glm::vec2(18, 24));
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].deltaPosition, glm::vec2(8, 4));

    world().Part<engine::Input>().PointerUp(3, {18, 24});
    StepFrames(1);
    // A lifted touch stays listed for one more frame, so that code polling the list can see it
    // end.
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(world().Part<engine::Input>().TouchCount(), 0);
}

TEST_F(InputTest, TheMouseIsOneFingerAmongTouchesAndHoversWithoutOne) {
    world().Part<engine::Input>().PointerMove(Input::kMouseFinger, {5, 5});
    StepFrames(1);
    EXPECT_EQ(world().Part<engine::Input>().TouchCount(), 0) << "a hovering mouse is no touch";
    // The hover is still reported as a pointer change, though it makes no touch.
    ASSERT_EQ(world().Part<engine::Input>().PointerChangesThisFrame().size(), 1u);

    world().Part<engine::Input>().PointerDown(0, {1, 1});
    world().Part<engine::Input>().PointerDown(Input::kMouseFinger, {5, 5});
    StepFrames(1);
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 2);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].fingerId, 0);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[1].fingerId, Input::kMouseFinger);
}

// The same rule as for keys: the end waits a frame, so a quick tap still shows its Began.
TEST_F(InputTest, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    world().Part<engine::Input>().PointerDown(1, {4, 4});
    world().Part<engine::Input>().PointerUp(1, {4, 4});
    StepFrames(1);
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Began);
    StepFrames(1);
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 1);
    EXPECT_EQ(world().Part<engine::Input>().Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, AWorldResetForgetsHeldKeysAndAxes) {
    world().Part<engine::Input>().KeyDown("e");
    world().Part<engine::Input>().SetAxis("Vertical3", 1.0f);
    StepFrames(1);
    ASSERT_TRUE(world().Part<engine::Input>().KeyHeld("e"));
    testing_support::ResetEngine();
    // No frame is stepped after the reset, so the reset itself must have cleared the key and the
    // axis.
    EXPECT_FALSE(world().Part<engine::Input>().KeyHeld("e"));
    EXPECT_EQ(world().Part<engine::Input>().Axis("Vertical3"), 0.0f);
}

}  // namespace

// Sits outside the unnamed namespace but can still use its InputTest, because those names are
// visible throughout the same source file.
TEST_F(InputTest, AnAxisAddsItsSourcesAndOneLettingGoLeavesTheOthers) {
    struct Case {
        float stick, keys, pad, expected;
    };
    // The limit applies to the sum: 0.6 + 1 reads as 1, 0.6 - 1 as -0.4, and three sources at -1
    // as -1 rather than -3.
    for (Case c : {Case{0.6f, 0, 0, 0.6f}, Case{0.6f, 1, 0, 1.0f}, Case{0.6f, -1, 0, -0.4f}, Case{0, 0, -0.3f, -0.3f},
                   Case{-1, -1, -1, -1.0f}}) {
        // Setting a named source replaces its own earlier value. All three are set in every case,
        // so nothing carries over from the one before.
        world().Part<engine::Input>().SetAxis("Vertical1", "stick7", c.stick);
        world().Part<engine::Input>().SetAxis("Vertical1", "keys", c.keys);
        world().Part<engine::Input>().SetAxis("Vertical1", "gamepad", c.pad);
        EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Vertical1"), c.expected) << c.stick << " " << c.keys << " " << c.pad;
    }
    // The last case left all three sources at -1. Each is kept under its own name, so zeroing two
    // of them leaves exactly the stick's 0.8.
    world().Part<engine::Input>().SetAxis("Vertical1", "stick7", 0.8f);
    world().Part<engine::Input>().SetAxis("Vertical1", "keys", 0.0f);
    world().Part<engine::Input>().SetAxis("Vertical1", "gamepad", 0.0f);
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Vertical1"), 0.8f) << "the keys released leave the stick's deflection";
    // A NaN added to the sum would turn the whole axis into NaN, so this source has to count as 0.
    world().Part<engine::Input>().SetAxis("Vertical1", "gamepad", std::nanf(""));
    EXPECT_FLOAT_EQ(world().Part<engine::Input>().Axis("Vertical1"), 0.8f) << "a broken feed reads as centred";
}
