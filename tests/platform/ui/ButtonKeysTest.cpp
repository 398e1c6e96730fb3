// The keys working the buttons: the focus in reading order and by arrows, only on what a
// finger could reach, a press that is a tap at the button's place, Back and Start on the
// topmost marked button, and the keys a driving machine claims.
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/core/Scenes.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonKeys.h"

namespace {

using engine::ButtonKeys;

class ButtonKeysCases : public ui_test::UiTest {
protected:
    // A button with a picture, centred at a canvas point; counts its clicks.
    engine::Button& ButtonAt(const std::string& name, glm::vec2 position, glm::vec2 size = {120, 60},
                             engine::SceneObject* parent = nullptr) {
        engine::Picture& picture = PictureAt(name, position, size, parent);
        auto* button = picture.sceneObject().AddComponent<engine::Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return *button;
    }
    void Key(const std::string& name) {
        input().KeyDown(name);
        StepFrames(1);
        input().KeyUp(name);
        StepFrames(2);  // a press's finger lifts a frame later
    }
    std::string Focused() {
        engine::SceneObject* focused = world().Part<engine::ButtonKeys>().Focused();
        return focused ? focused->name : "";
    }
    // The names Tab visits, starting from a hidden focus.
    std::vector<std::string> TabOrder(int presses) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            Key("tab");
            seen.push_back(Focused());
        }
        return seen;
    }
    std::vector<std::string> clicks;
};

TEST_F(ButtonKeysCases, TabWalksTheButtonsInReadingOrderAndShiftTabWalksBack) {
    // Two rows, each given out of order; the right one of the top row sits a little lower.
    ButtonAt("BottomRight", {200, -100});
    ButtonAt("TopRight", {200, 90});
    ButtonAt("BottomLeft", {-200, -100});
    ButtonAt("TopLeft", {-200, 100});
    StepFrames(1);
    EXPECT_EQ(Focused(), "") << "no focus shows before a key asks for it";
    EXPECT_EQ(TabOrder(5), (std::vector<std::string>{"TopLeft", "TopRight", "BottomLeft", "BottomRight", "TopLeft"}));
    input().KeyDown("left shift");
    Key("tab");
    EXPECT_EQ(Focused(), "BottomRight");
    input().KeyUp("left shift");
    StepFrames(1);
    EXPECT_TRUE(clicks.empty()) << "moving the focus presses nothing";
}

TEST_F(ButtonKeysCases, ArrowsAndTheDpadMoveToTheNearestButtonThatWay) {
    // A grid of three by two.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            ButtonAt("B" + std::to_string(row) + std::to_string(column),
                     {-200.0f + 200.0f * static_cast<float>(column), 100.0f - 200.0f * static_cast<float>(row)});
        }
    }
    StepFrames(1);
    struct Step {
        const char* key;
        const char* focused;
    };
    const Step steps[] = {{"right", "B00"},  // the first key only shows the focus
                          {"right", "B01"}, {"right", "B02"}, {"right", "B02"},  // nothing further right
                          {"down", "B12"},  {"pad left", "B11"}, {"pad up", "B01"}, {"up", "B01"}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.focused) << "after " << s.key;
    }
}

TEST_F(ButtonKeysCases, OnlyReachableButtonsTakeTheFocusAndACoveredOneGivesItUp) {
    engine::Button& under = ButtonAt("Under", {-200, 0});
    ButtonAt("Beside", {200, 0});
    engine::Button& hidden = ButtonAt("Hidden", {0, 200});
    hidden.sceneObject().SetActive(false);
    engine::Button& dull = ButtonAt("NotInteractable", {0, -200});
    dull.interactable = false;
    StepFrames(1);
    EXPECT_EQ(TabOrder(3), (std::vector<std::string>{"Under", "Beside", "Under"}));

    // A panel comes up over the focused button: the focus goes to what can be reached now.
    PictureAt("Cover", {-200, 0}, {300, 200});
    StepFrames(1);
    EXPECT_EQ(Focused(), "Beside");
    EXPECT_NE(&under.sceneObject(), world().Part<engine::ButtonKeys>().Focused());
}

TEST_F(ButtonKeysCases, EnterSpaceAndTheControllersAPressTheFocusedButtonAsATap) {
    ButtonAt("First", {-200, 0});
    ButtonAt("Second", {200, 0});
    StepFrames(1);
    Key("return");
    EXPECT_TRUE(clicks.empty()) << "with no focus shown, Enter presses nothing";
    Key("tab");
    Key("return");
    Key("tab");
    Key("space");
    Key("keypad enter");
    Key("pad a");
    EXPECT_EQ(clicks, (std::vector<std::string>{"First", "Second", "Second", "Second"}));

    // The mouse moving puts the focus away.
    MoveTo({10, 10});
    EXPECT_EQ(Focused(), "");
}

TEST_F(ButtonKeysCases, BackAndStartPressTheTopmostMarkedButtonAndAnUnansweredBackIsSaid) {
    engine::Button& close = ButtonAt("PanelClose", {-300, 200});
    close.backKey = true;
    engine::Button& pause = ButtonAt("Pause", {300, 200});
    pause.backKey = pause.startKey = true;
    ButtonAt("Plain", {0, 0});
    StepFrames(1);
    Key("escape");
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"}) << "the one drawn last is on top";

    // A prompt over everything, with its own "no".
    engine::Picture& shade = PictureAt("Shade", {0, 0}, {1280, 720});
    engine::Button& no = ButtonAt("PromptNo", {0, -100}, {120, 60}, &shade.sceneObject());
    no.backKey = true;
    StepFrames(1);
    clicks.clear();
    for (const char* back : {"escape", "ac back", "pad b"}) Key(back);
    Key("pad start");
    EXPECT_EQ(clicks, (std::vector<std::string>{"PromptNo", "PromptNo", "PromptNo"}))
        << "the covered buttons get nothing, Start finds no reachable button of its own";

    no.sceneObject().SetActive(false);
    StepFrames(1);
    input().KeyDown("escape");
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::ButtonKeys>().BackUnanswered());
    input().KeyUp("escape");
    StepFrames(1);
    EXPECT_FALSE(world().Part<engine::ButtonKeys>().BackUnanswered()) << "only in the frame of the press";
}

TEST_F(ButtonKeysCases, WhileAMachineDrivesTheArrowsAndSpaceAreItsOwnButTabAndEnterStillWork) {
    ButtonAt("Notice", {0, 0});
    ButtonAt("Other", {300, 0});
    StepFrames(1);
    auto driving = [this](const std::string& key) {
        world().Part<engine::ButtonKeys>().ClaimKeys();
        input().KeyDown(key);
        StepFrames(1);
        world().Part<engine::ButtonKeys>().ClaimKeys();
        input().KeyUp(key);
        StepFrames(1);
        world().Part<engine::ButtonKeys>().ClaimKeys();
        StepFrames(1);
    };
    driving("right");
    EXPECT_EQ(Focused(), "") << "an arrow that drives shows no focus";
    driving("tab");
    EXPECT_EQ(Focused(), "Notice");
    driving("right");
    driving("space");
    EXPECT_EQ(Focused(), "Notice");
    EXPECT_TRUE(clicks.empty());
    driving("return");
    EXPECT_EQ(clicks, std::vector<std::string>{"Notice"});
}

TEST_F(ButtonKeysCases, TheDpadPutsTheControllersRingAwayAndTheStickBringsItBack) {
    ButtonAt("Only", {0, 0});
    world().Part<engine::Gamepad>().Connected("test pad", true);
    StepFrames(1);
    EXPECT_TRUE(world().Part<engine::Gamepad>().CursorShown());
    Key("pad down");
    EXPECT_EQ(Focused(), "Only");
    EXPECT_FALSE(world().Part<engine::Gamepad>().CursorShown()) << "one way of pointing at a time";
    world().Part<engine::Gamepad>().Axis("PadLeftX", 1.0f);
    StepFrames(2);
    world().Part<engine::Gamepad>().Axis("PadLeftX", 0.0f);
    EXPECT_TRUE(world().Part<engine::Gamepad>().CursorShown());
    EXPECT_EQ(Focused(), "");
    world().Part<engine::Gamepad>().Connected("test pad", false);
}

TEST_F(ButtonKeysCases, ANewSceneStartsWithoutAFocusAndItsFirstKeyShowsItOnItsFirstButton) {
    // A button kept across scenes (as an advert's is) holds the focus when the scene changes.
    ButtonAt("Kept", {0, -300});
    world().KeepAcrossScenes(*root);
    world().Part<engine::Scenes>().Register("Next", 3, [this](engine::World&) { ButtonAt("NextFirst", {-200, 200}); });
    StepFrames(1);
    Key("tab");
    ASSERT_EQ(Focused(), "Kept");
    world().Part<engine::Scenes>().LoadNow("Next");
    StepFrames(1);
    EXPECT_EQ(Focused(), "");
    Key("tab");
    EXPECT_EQ(Focused(), "NextFirst");
}

}  // namespace
