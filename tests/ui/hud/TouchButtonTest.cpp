// The HUD's multi-finger hold button: which events a finger on it, off it and beside a
// second finger fires.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"
#include "ui/hud/TouchButton.h"

namespace {

using engine::Input;

// How often each event fired. The defaulted comparison lets a test check all three counts at once,
// so an event that should not have fired fails it too.
struct Counts {
    int down = 0, drag = 0, up = 0;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this through the namespace of Counts, so the two must stay together; failures
// then print the counts by name.
void PrintTo(const Counts& c, std::ostream* os) { *os << "{down " << c.down << ", drag " << c.drag << ", up " << c.up << "}"; }

// Puts two buttons on one canvas, far enough apart that a finger on one is not on the other. Gas
// reports to counts and Left to other.
class TouchButtons : public testing_support::TestWorld {
protected:
    engine::Input& input() { return world().Part<engine::Input>(); }
    void SetUp() override {
        TestWorld::SetUp();
        engine::SceneObject& canvas = world().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::UiRect::Of(canvas);
        button = &Button("Gas", {1000, 200}, counts);
        Button("Left", {200, 200}, other);
        // The buttons get their pictures at start, so one frame has to run before a finger is put
        // down.
        StepFrames(1);
    }

    game::TouchButton& Button(const std::string& name, glm::vec2 at, Counts& c) {
        // The canvas is found by name and used at once, so it must be made before any button.
        engine::SceneObject& o = world().CreateObject(name, &world().Find("Canvas")->transform());
        engine::UiRect& r = engine::UiRect::Of(o);
        r.anchorMin = r.anchorMax = {0, 0};
        r.offset = at;
        r.size = {150, 150};
        auto* b = o.AddComponent<game::TouchButton>();  // its picture comes at start
        // The listeners hold the counter by reference, so events land in the fixture's own member.
        b->onTouchDown.AddListener([&c] { ++c.down; });
        b->onTouchDrag.AddListener([&c] { ++c.drag; });
        b->onTouchUp.AddListener([&c] { ++c.up; });
        return *b;
    }

    // Gives only what fired during these n frames. With {1, 4, 0} before and {1, 4, 3} after, the
    // result is {0, 0, 3}.
    Counts Frames(int n) {
        Counts before = counts;
        StepFrames(n);
        return {counts.down - before.down, counts.drag - before.drag, counts.up - before.up};
    }

    // The first two repeat the offsets given in SetUp and must change with them; the third lies
    // over neither button.
    static constexpr glm::vec2 kOnGas{1000, 200};
    static constexpr glm::vec2 kOnLeft{200, 200};
    static constexpr glm::vec2 kNowhere{640, 600};

    game::TouchButton* button = nullptr;
    Counts counts, other;
};

TEST_F(TouchButtons, AButtonWithoutAPictureGetsOneAtStart) { EXPECT_TRUE(button->image); }

TEST_F(TouchButtons, NoFingerFiresNothing) { EXPECT_EQ(Frames(5), Counts{}); }

TEST_F(TouchButtons, OneFingerHeldThenSlidOffFiresDownDragsThenUpEveryFrame) {
    input().PointerDown(1, kOnGas);
    EXPECT_EQ(Frames(1), (Counts{1, 0, 0}));
    EXPECT_EQ(Frames(4), (Counts{0, 4, 0})) << "held still over it";
    input().PointerMove(1, kOnGas + glm::vec2(20, 0));
    EXPECT_EQ(Frames(1), (Counts{0, 1, 0})) << "moved, still over it";
    input().PointerMove(1, kNowhere);
    EXPECT_EQ(Frames(3), (Counts{0, 0, 3})) << "slid off: released every frame";
    input().PointerUp(1, kNowhere);
    EXPECT_EQ(Frames(1), (Counts{0, 0, 1}));
    EXPECT_EQ(Frames(3), Counts{}) << "no finger left";
}

// The two frames before the lift use up the down and a drag, so the last frame holds the up alone.
TEST_F(TouchButtons, AFingerLiftedOverItFiresUp) {
    input().PointerDown(1, kOnGas);
    Frames(2);
    input().PointerUp(1, kOnGas);
    EXPECT_EQ(Frames(1), (Counts{0, 0, 1}));
}

TEST_F(TouchButtons, WithASecondFingerDownOnlyTouchesOverTheButtonCount) {
    input().PointerDown(1, kOnGas);
    input().PointerDown(2, kOnLeft);
    EXPECT_EQ(Frames(1), (Counts{1, 0, 0}));
    EXPECT_EQ(other, (Counts{1, 0, 0})) << "each button hears its own finger";
    input().PointerMove(1, kNowhere);
    EXPECT_EQ(Frames(3), Counts{}) << "the first finger slid off: nothing for this button";
    input().PointerUp(2, kOnLeft);
    // The frame in which the second finger lifts is run outside Frames, so its events stay out of
    // the count below.
    StepFrames(1);
    EXPECT_EQ(Frames(3), (Counts{0, 0, 3})) << "one touch left, not over it: up every frame again";
}

TEST_F(TouchButtons, ACoveredButtonCannotBePressed) {
    engine::SceneObject& cover = world().CreateObject("Cover", &world().Find("Canvas")->transform());
    engine::UiRect& r = engine::UiRect::Of(cover);
    r.anchorMin = r.anchorMax = {0, 0};
    r.offset = kOnGas;
    // Twice the button's width and height at the same place, so no edge of the button is left
    // free.
    r.size = {300, 300};
    cover.AddComponent<engine::Picture>();
    input().PointerDown(1, kOnGas);
    // The finger counts as being off the button, which fires up in each frame and never down.
    EXPECT_EQ(Frames(2), (Counts{0, 0, 2}));
}

TEST_F(TouchButtons, HidingAHeldButtonReleasesItOnce) {
    input().PointerDown(1, kOnGas);
    Frames(2);
    button->sceneObject().SetActive(false);
    // Checked before another frame runs: switching the object off must fire the release itself.
    // The finger stays down afterwards, yet a hidden button hears nothing more.
    EXPECT_EQ(counts.up, 1);
    EXPECT_EQ(Frames(3), Counts{});
}

}  // namespace
