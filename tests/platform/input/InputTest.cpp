/*
 * Turns key, pointer and axis feeds into what a frame reads. Key and pointer events wait for the
 * next frame, and a press and release of the same key or finger never share one, so a quick tap
 * still shows both. Axis values set directly count at once; they are added to the other sources
 * and the sum is held within -1 to 1. Hence the usual order here: feed, step a frame, read.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class InputTest : public testing_support::TestWorld {
protected:
    engine::Input& input() { return world().Part<engine::Input>(); }
};

TEST_F(InputTest, AKeyReadsPressedForExactlyOneFrameAndReleasedForOne) {
    input().KeyDown("space");
    EXPECT_FALSE(input().KeyHeld("space")) << "fed keys wait for the next frame";
    StepFrames(1);
    EXPECT_TRUE(input().KeyPressed("space"));
    EXPECT_TRUE(input().KeyHeld("space"));
    StepFrames(1);
    EXPECT_FALSE(input().KeyPressed("space"));
    EXPECT_TRUE(input().KeyHeld("space"));
    input().KeyUp("space");
    StepFrames(1);
    // In the frame of the release the key already reads as not held.
    EXPECT_TRUE(input().KeyReleased("space"));
    EXPECT_FALSE(input().KeyHeld("space"));
    StepFrames(1);
    EXPECT_FALSE(input().KeyReleased("space"));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsSeenInTwoFrames) {
    input().KeyDown("F9");
    // Key names match without regard to case: pressed as "F9", let go as "f9".
    input().KeyUp("f9");
    StepFrames(1);
    EXPECT_TRUE(input().KeyPressed("f9"));
    EXPECT_TRUE(input().KeyHeld("f9"));
    // Nothing new is fed here: the release was left over from the frame before. Taking both at
    // once would lose the press for code that reads once per frame.
    StepFrames(1);
    EXPECT_TRUE(input().KeyReleased("f9"));
    EXPECT_FALSE(input().KeyHeld("f9"));
    EXPECT_FALSE(input().KeyPressed("f9"));
}

TEST_F(InputTest, KeyRepeatsDoNotPressAgain) {
    input().KeyDown("q");
    StepFrames(1);
    // A second KeyDown with no KeyUp between, as a keyboard sends while a key is held down.
    input().KeyDown("q");
    StepFrames(1);
    EXPECT_FALSE(input().KeyPressed("q"));
    EXPECT_TRUE(input().KeyHeld("q"));
}

TEST_F(InputTest, KeyboardAxesFollowArrowsAndLetters) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel to 0, while two keys for the same direction, as "left" with "a", still
    // give -1.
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
        for (const char* k : c.keys) input().KeyDown(k);
        StepFrames(1);
        EXPECT_EQ(input().Axis("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_EQ(input().Axis("Vertical"), c.vertical) << c.keys.size();
        // All rows share one world, so the keys are let go and a frame is stepped before the next
        // row begins.
        for (const char* k : c.keys) input().KeyUp(k);
        StepFrames(1);
    }
}

TEST_F(InputTest, SetAxesAreClampedAndAddToTheKeys) {
    EXPECT_EQ(input().Axis("Vertical1"), 0.0f);
    input().SetAxis("Vertical1", 0.4f);
    input().SetAxis("Horizontal3", -7.0f);
    // Read without stepping a frame: unlike keys, a set axis needs none. The -7 set above comes
    // back as -1.
    EXPECT_FLOAT_EQ(input().Axis("Vertical1"), 0.4f);
    EXPECT_FLOAT_EQ(input().Axis("Horizontal3"), -1.0f);

    input().SetAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(input().Axis("Horizontal"), 0.5f);
    input().KeyDown("right");
    StepFrames(1);
    // 0.5 from SetAxis and 1 from the key make 1.5, cut to 1.
    EXPECT_FLOAT_EQ(input().Axis("Horizontal"), 1.0f);
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndLeaves) {
    input().PointerDown(3, {10, 20});
    StepFrames(1);
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().Touches()[0].fingerId, 3);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Began);

    StepFrames(1);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Stationary);

    input().PointerMove(3, {15, 20});
    input().PointerMove(3, {18, 24});
    StepFrames(1);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input().Touches()[0].position, glm::vec2(18, 24));
    // The delta runs from the last frame's position, (18, 24) less (10, 20), and not from the move
    // just before, which would give (3, 4).
    EXPECT_EQ(input().Touches()[0].deltaPosition, glm::vec2(8, 4));

    input().PointerUp(3, {18, 24});
    StepFrames(1);
    // An ended touch stays listed for one frame, so readers can see the end before it leaves.
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(input().TouchCount(), 0);
}

TEST_F(InputTest, TheMouseIsOneFingerAmongTouchesAndHoversWithoutOne) {
    input().PointerMove(Input::kMouseFinger, {5, 5});
    StepFrames(1);
    EXPECT_EQ(input().TouchCount(), 0) << "a hovering mouse is no touch";
    // The hover is still reported as a pointer change.
    ASSERT_EQ(input().PointerChangesThisFrame().size(), 1u);

    input().PointerDown(0, {1, 1});
    input().PointerDown(Input::kMouseFinger, {5, 5});
    StepFrames(1);
    ASSERT_EQ(input().TouchCount(), 2);
    EXPECT_EQ(input().Touches()[0].fingerId, 0);
    EXPECT_EQ(input().Touches()[1].fingerId, Input::kMouseFinger);
}

TEST_F(InputTest, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    input().PointerDown(1, {4, 4});
    input().PointerUp(1, {4, 4});
    StepFrames(1);
    // Only the beginning shows in this frame; the queued release waits for the next, as with keys.
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Began);
    StepFrames(1);
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, AWorldResetForgetsHeldKeysAndAxes) {
    input().KeyDown("e");
    input().SetAxis("Vertical3", 1.0f);
    StepFrames(1);
    ASSERT_TRUE(input().KeyHeld("e"));
    // Input is a part of the world and is dropped with its state. The calls below reach a new one,
    // so a reference kept from before would no longer be valid.
    world().Reset();
    EXPECT_FALSE(input().KeyHeld("e"));
    EXPECT_EQ(input().Axis("Vertical3"), 0.0f);
}

}  // namespace

TEST_F(InputTest, AnAxisAddsItsSourcesAndOneLettingGoLeavesTheOthers) {
    struct Case {
        float stick, keys, pad, expected;
    };
    // The sum is clamped, not the single sources: 0.6 + 1 is cut to 1, 0.6 - 1 stays -0.4, and
    // three times -1 is cut to -1.
    for (Case c : {Case{0.6f, 0, 0, 0.6f}, Case{0.6f, 1, 0, 1.0f}, Case{0.6f, -1, 0, -0.4f}, Case{0, 0, -0.3f, -0.3f},
                   Case{-1, -1, -1, -1.0f}}) {
        // Each source name holds one value, so setting it again replaces its earlier share and the
        // rows need no clean-up between them.
        input().SetAxis("Vertical1", "stick7", c.stick);
        input().SetAxis("Vertical1", "keys", c.keys);
        input().SetAxis("Vertical1", "gamepad", c.pad);
        EXPECT_FLOAT_EQ(input().Axis("Vertical1"), c.expected) << c.stick << " " << c.keys << " " << c.pad;
    }
    input().SetAxis("Vertical1", "stick7", 0.8f);
    input().SetAxis("Vertical1", "keys", 0.0f);
    input().SetAxis("Vertical1", "gamepad", 0.0f);
    EXPECT_FLOAT_EQ(input().Axis("Vertical1"), 0.8f) << "the keys released leave the stick's deflection";
    // Added as it is, a NaN would turn the whole sum into NaN. It counts as 0 instead, and the
    // stick's 0.8 remains.
    input().SetAxis("Vertical1", "gamepad", std::nanf(""));
    EXPECT_FLOAT_EQ(input().Axis("Vertical1"), 0.8f) << "a broken feed reads as centred";
}
