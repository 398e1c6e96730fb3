/*
 * Plays the mouse and fingers against a canvas and checks which object is hit and which handlers
 * run. The fixture's Press, MoveTo and Release put an event into Input and step one frame, in
 * which the UI finds the object under the pointer and calls its handlers. Tests then read a click
 * counter, the log that Recorder components write, or the hit test itself. Positions given to the
 * building helpers count from the canvas centre, while pointer positions are screen points, with
 * (640, 360) as the middle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TransparencyGroup.h"

namespace {

using engine::Input;
using engine::UserInterface;

// Writes every pointer event it gets, tagged with its object's name.
class Recorder : public engine::Component,
                 public engine::PointerEnterHandler,
                 public engine::PointerLeaveHandler,
                 public engine::PointerPressHandler,
                 public engine::PointerReleaseHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(const engine::PointerEvent&) override { Note("enter"); }
    void OnPointerLeave(const engine::PointerEvent&) override { Note("leave"); }
    void OnPointerPress(const engine::PointerEvent&) override { Note("press"); }
    void OnPointerRelease(const engine::PointerEvent&) override { Note("release"); }
    void OnPointerClick(const engine::PointerEvent&) override { Note("click"); }
    void OnPointerDrag(const engine::PointerEvent&) override { Note("drag"); }

private:
    // The name is read when the event arrives, which gives entries such as "pad press".
    void Note(const std::string& what) { log_.push_back(Name() + " " + what); }
    // Recorders of one test write to the same vector, so it shows the order of events across
    // objects. The test owns it, and it must outlive the last event sent.
    std::vector<std::string>& log_;
};

class PointerTest : public ui_test::UiTest {
protected:
    // The picture gives the hit test something to find, and the button on the same object takes
    // the click. The listener keeps the pointer to the counter, so the counter must live as long
    // as clicks can arrive.
    engine::Button& ButtonAt(const std::string& name, glm::vec2 position, int* clicks) {
        auto& picture = PictureAt(name, position, {100, 60});
        auto* button = picture.sceneObject().AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return *button;
    }
};

TEST_F(PointerTest, TheTopmostHitIsTheLastDrawnOfOverlappingPictures) {
    auto& below = PictureAt("below", {0, 0}, {200, 200});
    auto& above = PictureAt("above", {50, 0}, {200, 200});
    auto& child = PictureAt("child", {-80, 0}, {20, 20}, &below.sceneObject());
    glm::vec2 centre(640, 360);

    // Measured from the centre, "below" spans x from -100 to 100 and "above" from -50 to 150, so
    // both lie under this point and the order of creation decides.
    EXPECT_EQ(ui().Raycast(centre), &above.sceneObject()) << "the later sibling is on top";
    // At -80 "above" is out of the way, and the child, spanning -90 to -70, is drawn over its own
    // parent.
    EXPECT_EQ(ui().Raycast(centre + glm::vec2(-80, 0)), &child.sceneObject());
    // Left of the child's edge at -90 but still inside the parent, which ends at -100.
    EXPECT_EQ(ui().Raycast(centre + glm::vec2(-95, 50)), &below.sceneObject());
    EXPECT_EQ(ui().Raycast(centre + glm::vec2(400, 0)), nullptr);
    EXPECT_EQ(ui().HitTestAll(centre),
              (std::vector<engine::SceneObject*>{&above.sceneObject(), &below.sceneObject()}));

    auto& overlay = world().CreateObject("Overlay");
    overlay.AddComponent<engine::Canvas>()->sortOrder = 1;
    // The overlay was created later and would win by age; the higher sort order has to outweigh
    // that.
    canvas->sortOrder = 2;
    auto& other = PictureAt("other", {0, 0}, {400, 400}, &overlay);
    EXPECT_EQ(ui().Raycast(centre), &above.sceneObject()) << "the canvas sorted higher wins";
    canvas->sortOrder = 0;
    EXPECT_EQ(ui().Raycast(centre), &other.sceneObject());

    above.hitTestable = false;
    // Takes the overlay's picture out by its object, while "above" is taken out by its own flag,
    // so both ways of dropping out are tried in one hit test.
    other.sceneObject().SetActive(false);
    EXPECT_EQ(ui().Raycast(centre), &below.sceneObject()) << "neither hidden nor non-target pictures catch";
    // The scale goes to zero before the picture may be hit again, so from here on the scale alone
    // keeps it out.
    above.transform().SetLocalScale(glm::vec3(0.0f));
    above.hitTestable = true;
    EXPECT_EQ(ui().Raycast(centre), &below.sceneObject()) << "a picture scaled to nothing is not hit";
}

// One hit list serves every finger and hold button of a frame: a control shown, hidden or
// destroyed counts at once (a panel a listener opened catches the next finger), a control moved
// from the next frame.
TEST_F(PointerTest, TheFramesSharedHitListFollowsWhatIsShownAtOnceAndWhatMovedFromTheNextFrame) {
    auto& below = PictureAt("below", {0, 0}, {200, 200});
    auto& cover = PictureAt("cover", {0, 0}, {200, 200});
    const glm::vec2 centre(640, 360);
    // The frame's hit list needs a frame that has seen both pictures.
    StepFrames(1);
    EXPECT_EQ(ui().RaycastThisFrame(centre), &cover.sceneObject());

    // Run by hand between two frames, this does what a button's listener would do in the middle of
    // one.
    engine::Listeners<> hide;
    hide.AddListener([&] { cover.sceneObject().SetActive(false); });
    hide.Invoke();
    EXPECT_EQ(ui().RaycastThisFrame(centre), &below.sceneObject()) << "hidden by a listener";
    cover.sceneObject().SetActive(true);
    EXPECT_EQ(ui().RaycastThisFrame(centre), &cover.sceneObject()) << "shown again";

    // At 400 to the right with a half width of 100, its left edge is 300 from the centre, so a
    // fresh test at the centre must miss it.
    cover.transform().SetLocalPosition({400, 0, 0});
    EXPECT_EQ(ui().RaycastThisFrame(centre), &cover.sceneObject()) << "the frame's list stands";
    EXPECT_EQ(ui().Raycast(centre), &below.sceneObject()) << "a fresh hit test sees the screen as it is";
    StepFrames(1);
    EXPECT_EQ(ui().HitTestAllThisFrame(centre), (std::vector<engine::SceneObject*>{&below.sceneObject()}));

    // Switches off only the Picture component; the object stays active, unlike the case of "cover"
    // above.
    below.SetEnabled(false);
    EXPECT_EQ(ui().RaycastThisFrame(centre), nullptr) << "a picture switched off";
    below.SetEnabled(true);
    world().Destroy(below.sceneObject());
    StepFrames(1);
    EXPECT_EQ(ui().RaycastThisFrame(centre), nullptr);
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    int firstClicks = 0, secondClicks = 0;
    auto& first = ButtonAt("first", {-200, 0}, &firstClicks);
    auto& second = ButtonAt("second", {200, 0}, &secondClicks);
    glm::vec2 a = CenterOf(first.sceneObject());
    glm::vec2 b = CenterOf(second.sceneObject());

    Click(a);
    EXPECT_EQ(firstClicks, 1);

    // The press is remembered for the first button, and the release over the second matches
    // neither: the first is no longer under the pointer and the second was never pressed.
    Press(a);
    MoveTo(b);
    Release(b);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 0) << "released on another button";

    // Leaving the button does not cancel the press; what counts is where the pointer is when it is
    // released.
    Press(a);
    MoveTo(b);
    MoveTo(a);
    Release(a);
    EXPECT_EQ(firstClicks, 2) << "slid off and back";

    // Both events arrive before a frame runs, so looking only at whether the finger is down at the
    // frame would lose the tap.
    input().PointerDown(2, b);  // a finger, pressed and lifted between two frames
    input().PointerUp(2, b);
    StepFrames(2);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(PointerTest, APressOnACaptionReachesTheButtonUnderIt) {
    int clicks = 0;
    auto& button = ButtonAt("button", {0, 0}, &clicks);
    // Covers the button's whole face but has a label and no Picture, so a caption that caught hits
    // would swallow the second click below.
    auto& caption = ui_test::UiTest::Rect("caption", {0.5f, 0.5f}, {0, 0}, {100, 60}, &button.sceneObject());
    caption.sceneObject().AddComponent<engine::TextLabel>()->text = "OK";
    auto& icon = PictureAt("icon", {0, 0}, {20, 20}, &button.sceneObject());

    Click(CenterOf(icon.sceneObject()));
    EXPECT_EQ(clicks, 1) << "the hit bubbles up to the nearest clickable parent";
    // The icon reaches 10 from the centre and the button 50, so a point 30 to the right meets only
    // the caption and the button.
    Click(CenterOf(button.sceneObject()) + glm::vec2(30, 0));
    EXPECT_EQ(clicks, 2) << "the caption lets the hit through";
}

TEST_F(PointerTest, NonInteractableButtonsAndGroupsDoNotClick) {
    int clicks = 0;
    auto& button = ButtonAt("button", {0, 0}, &clicks);
    glm::vec2 at = CenterOf(button.sceneObject());

    // The three switches are tried one at a time, each put back before the next, so a missing
    // click has a single cause. The click at the end shows that nothing stays blocked afterwards.
    button.interactable = false;
    Click(at);
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    // Placed on the canvas object, two levels of component away from the button's own flag, to
    // show that a group's setting reaches the objects below it.
    auto* group = root->AddComponent<engine::TransparencyGroup>();
    group->interactable = false;
    Click(at);
    EXPECT_EQ(clicks, 0) << "a non-interactable group above";

    group->interactable = true;
    button.SetEnabled(false);
    Click(at);
    EXPECT_EQ(clicks, 0) << "a disabled button";
    button.SetEnabled(true);
    Click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AGroupThatDoesNotBlockLetsHitsThroughToWhatIsBehind) {
    int backClicks = 0;
    auto& back = ButtonAt("back", {0, 0}, &backClicks);
    // Created after the button as its sibling, so it is drawn over it and covers it completely.
    auto& cover = PictureAt("cover", {0, 0}, {400, 400});
    auto* group = cover.sceneObject().AddComponent<engine::TransparencyGroup>();
    glm::vec2 at = CenterOf(back.sceneObject());

    Click(at);
    EXPECT_EQ(backClicks, 0) << "the cover catches the press";
    group->alpha = 0.0f;
    Click(at);
    EXPECT_EQ(backClicks, 0) << "an invisible cover still blocks";
    // Alpha is still zero here, so this flag alone opens the way to the button.
    group->blocksRaycasts = false;
    EXPECT_EQ(ui().Raycast(at), &back.sceneObject());
    Click(at);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerTest, EventsArriveInOrderAndEnterAndLeaveFollowTheMouse) {
    std::vector<std::string> log;
    auto& panel = PictureAt("panel", {0, 0}, {400, 400});
    panel.sceneObject().AddComponent<Recorder>(log);
    auto& button = PictureAt("button", {100, 0}, {100, 100}, &panel.sceneObject());
    button.sceneObject().AddComponent<Recorder>(log);
    glm::vec2 onButton = CenterOf(button.sceneObject());
    // The button reaches from 50 to 150 right of the panel's centre, so a point 100 to the left is
    // on the panel only.
    glm::vec2 onPanel = CenterOf(panel.sceneObject()) - glm::vec2(100, 0);

    MoveTo(onPanel);
    MoveTo(onButton);
    Press(onButton);
    MoveTo(onPanel);
    Release(onPanel);
    MoveTo({5, 5});
    // The panel gets no "leave" when the mouse moves onto its child, because it still contains the
    // pointer. The drag and the release go to the button that was pressed, even though the mouse
    // is over the panel by then, and no click follows since the release was elsewhere.
    EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "button enter", "button press", "button leave",
                                              "button drag", "button release", "panel leave"}));
}

TEST_F(PointerTest, AFingerLiftedLeavesWhatItWasOn) {
    std::vector<std::string> log;
    auto& pad = PictureAt("pad", {0, 0}, {100, 100});
    pad.sceneObject().AddComponent<Recorder>(log);
    // A finger has no place on the screen before it touches, so "enter" comes with the press and
    // "leave" must come with the lift, after the click.
    Press(CenterOf(pad.sceneObject()), 4);
    Release(CenterOf(pad.sceneObject()), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"pad enter", "pad press", "pad release", "pad click", "pad leave"}));
}

TEST_F(PointerTest, APressedObjectDestroyedBeforeTheReleaseGetsNothingMore) {
    std::vector<std::string> log;
    auto& pad = PictureAt("pad", {0, 0}, {100, 100});
    pad.sceneObject().AddComponent<Recorder>(log);
    Press(CenterOf(pad.sceneObject()));
    world().Destroy(pad.sceneObject());
    StepFrames(1);
    // The position is written out because the pad no longer exists to be asked for its centre. The
    // press is still open at this point, yet neither a release, a click nor a leave may be logged.
    Release({640, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"pad enter", "pad press"}));
}

}  // namespace
