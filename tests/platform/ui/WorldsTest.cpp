// Two worlds side by side, as two games in one process: each world's keys, fingers, screen,
// hit list, button focus, gamepad and help are its own.
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/input/Gamepad.h"
#include "platform/input/KeyHelp.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/Finger.h"

namespace {

// The fixture's own world is one side of the comparison and the test creates the other, so
// ButtonIn is told which world to build in.
class Worlds : public ui_test::UiTest {
protected:
    // A canvas of its own in the world with a button in the middle of the screen.
    static engine::SceneObject& ButtonIn(engine::World& world, const std::string& name, int* clicks) {
        auto& canvas = world.CreateObject(name + " canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& o = world.CreateObject(name, &canvas.transform());
        // Only the size is set; the anchors and offset keep their defaults, and the hits at the
        // screen's centre depend on those.
        engine::UiRect::Of(o).size = {100, 60};
        o.AddComponent<engine::Picture>();
        o.AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
        return o;
    }
};

TEST_F(Worlds, EachWorldKeepsItsOwnInputAndUi) {
    engine::World other;
    int hereClicks = 0;
    int thereClicks = 0;
    engine::SceneObject& here = ButtonIn(world(), "Here", &hereClicks);
    engine::SceneObject& there = ButtonIn(other, "There", &thereClicks);
    auto& otherInput = other.Part<engine::Input>();
    auto& otherUi = other.Part<engine::UserInterface>();
    auto& otherFingers = other.Part<engine::Finger>();
    // Steps both worlds by one frame of the same length, so a difference between them cannot come
    // from one lagging behind.
    auto step = [&] {
        StepFrames(1);
        other.Frame(kFrame);
    };
    const glm::vec2 centre(640, 360);

    input().KeyDown("space");
    // The id comes from the other world's Finger, which must also be the one to press and lift it.
    const int finger = otherFingers.NewId();
    std::string why;
    ASSERT_TRUE(otherFingers.Press(there, finger, &why)) << why;
    step();
    EXPECT_TRUE(input().KeyHeld("space"));
    EXPECT_FALSE(otherInput.KeyHeld("space")) << "a key held in one world";
    EXPECT_EQ(input().TouchCount(), 0) << "a finger down in the other";
    EXPECT_EQ(otherInput.TouchCount(), 1);
    EXPECT_EQ(ui().RaycastThisFrame(centre), &here) << "each world hits its own screen";
    EXPECT_EQ(otherUi.RaycastThisFrame(centre), &there);

    otherFingers.Lift(finger);
    step();
    EXPECT_EQ(thereClicks, 1);
    EXPECT_EQ(hereClicks, 0) << "the other world's tap clicks only its own button";

    // On a 720 x 1280 screen the middle is (360, 640). In this world the button stays round (640,
    // 360), reaching only from 590 to 690 across, so the same point misses it.
    otherUi.SetScreenSize({720, 1280});
    EXPECT_EQ(ui().ScreenSize(), glm::vec2(1280, 720));
    EXPECT_EQ(otherUi.Raycast({360, 640}), &there) << "its button stays in the middle of its own screen";
    EXPECT_EQ(ui().Raycast({360, 640}), nullptr);

    // Lets go of the space bar first, so Tab is the only key down when the focus moves.
    input().KeyUp("space");
    input().KeyDown("tab");
    step();
    EXPECT_EQ(world().Part<engine::ButtonKeys>().Focused(), &here);
    // The other world has a button that could take the focus, so a null here means that the key
    // never reached it.
    EXPECT_EQ(other.Part<engine::ButtonKeys>().Focused(), nullptr) << "Tab moved only this world's focus";

    other.Part<engine::Gamepad>().Connected("test pad", true);
    EXPECT_TRUE(other.Part<engine::Gamepad>().IsConnected());
    EXPECT_FALSE(world().Part<engine::Gamepad>().IsConnected());
    world().Part<engine::KeyHelp>().Set("here", {"H   here"});
    EXPECT_TRUE(other.Part<engine::KeyHelp>().Lines().empty());
}

}  // namespace
