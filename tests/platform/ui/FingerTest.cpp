// A finger put on a control where it is drawn: what it reaches is what a player's would.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Finger.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/TransparencyGroup.h"

namespace {

using engine::Finger;

// Case needs this name for its function's parameter, while the fixture needs the whole of Case as
// its test parameter, so the fixture can only be announced here.
class FingerCases;

// One way of arranging the scene around the button and what a tap should then come to. The reason
// is compared only when the tap is expected to fail, so reachable cases leave it empty.
struct Case {
    const char* name;
    // Changes the scene so that the button "Ok" is (or is not) reachable.
    std::function<void(engine::SceneObject& ok, FingerCases& test)> arrange;
    bool reached;
    const char* why;  // part of the reason given when it is not
};

// GoogleTest finds this function by the parameter's type and uses it to print a case by name in
// its messages.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FingerCases : public ui_test::UiTest, public ::testing::WithParamInterface<Case> {
public:
    // Public because the arranging functions in the case table are not members and call it from
    // outside.
    engine::Picture& Cover(glm::vec2 position, glm::vec2 size, engine::SceneObject* parent = nullptr,
                           const std::string& name = "Cover") {
        return PictureAt(name, position, size, parent);
    }
};

TEST_P(FingerCases, ATapReachesOnlyAControlAPlayerCouldTouch) {
    auto& ok = PictureAt("Ok", {200, -100}, {160, 80}).sceneObject();
    int clicks = 0;
    ok.AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    // The arrangement comes after the button is complete, so it can change the button itself or
    // put something later in the drawing order.
    GetParam().arrange(ok, *this);
    StepFrames(1);

    std::string why;
    // The answer and its reason come back at once, but the click arrives only as the frames run,
    // so it is counted after them.
    bool sent = fingers().Tap(ok, fingers().NewId(), &why);
    StepFrames(2);  // down in one frame, up in the next
    EXPECT_EQ(sent, GetParam().reached);
    EXPECT_EQ(clicks, GetParam().reached ? 1 : 0);
    if (!GetParam().reached) {
        // Looking for a part of the reason lets the message carry further detail around it.
        EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FingerCases,
    ::testing::Values(
        Case{"Shown", [](engine::SceneObject&, FingerCases&) {}, true, ""},
        Case{"Hidden", [](engine::SceneObject& ok, FingerCases&) { ok.SetActive(false); }, false, "not shown"},
        Case{"UnderAHiddenParent",
             [](engine::SceneObject& ok, FingerCases&) {
                 // The new group goes between the button and its former parent. The button's own
                 // active state stays on, so only the hidden parent can make it unreachable.
                 auto& parent = ok.world().CreateObject("Group", ok.transform().Parent());
                 ok.transform().SetParent(&parent.transform(), false);
                 parent.SetActive(false);
             },
             false, "not shown"},
        Case{"ScaledToZero",
             [](engine::SceneObject& ok, FingerCases&) { ok.transform().SetLocalScale(glm::vec3(0.0f)); }, false,
             "no size"},
        Case{"ZeroSized",
             [](engine::SceneObject& ok, FingerCases&) {
                 engine::UiRect::Of(ok).size = {0, 0};
             },
             false, "no size"},
        Case{"OffTheScreen",
             [](engine::SceneObject& ok, FingerCases&) {
                 // The screen reaches 640 to either side of its middle, so an offset of 2000 puts
                 // the whole button, 160 wide, outside it.
                 engine::UiRect::Of(ok).offset = {2000, 0};
             },
             false, "off the screen"},
        Case{"CoveredByALaterPicture",
             [](engine::SceneObject&, FingerCases& t) {
                 // Made after the button, the cover is drawn over it, and it fills the whole 1280
                 // by 720 screen.
                 t.Cover({0, 0}, {1280, 720});
             },
             false, "covered by Cover"},
        Case{"UnderAPictureThatLetsTouchesThrough",
             [](engine::SceneObject&, FingerCases& t) {
                 t.Cover({0, 0}, {1280, 720}).hitTestable = false;
             },
             true, ""},
        Case{"UnderAGroupThatLetsTouchesThrough",
             [](engine::SceneObject&, FingerCases& t) {
                 auto& cover = t.Cover({0, 0}, {1280, 720});
                 // The cover's picture keeps its own hit testing on; the group alone lets the
                 // touch pass to the button below.
                 cover.sceneObject().AddComponent<engine::TransparencyGroup>()->blocksRaycasts = false;
             },
             true, ""},
        Case{"WithOnlyAChildOnTopOfIt",
             [](engine::SceneObject& ok, FingerCases& t) {
                 // The caption lies over the middle of the button, where a tap lands, but a touch
                 // on a child counts as reaching the control that holds it.
                 t.Cover({0, 0}, {100, 40}, &ok, "Caption");
             },
             true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FingerCases, ANonInteractableButtonIsTouchedButDoesNotClick) {
    auto& ok = PictureAt("Ok", {0, 0}, {160, 80}).sceneObject();
    int clicks = 0;
    auto* button = ok.AddComponent<engine::Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    button->interactable = false;
    // Reaching a control and the control acting on it are separate: the tap succeeds because the
    // finger lands, and the button itself withholds the click.
    EXPECT_TRUE(fingers().Tap(ok, fingers().NewId()));
    StepFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FingerCases, APressedFingerHoldsUntilLiftedEvenWhenTheControlMovesAway) {
    auto& gas = PictureAt("Gas", {-300, 0}, {150, 150}).sceneObject();
    auto& steer = PictureAt("Steer", {300, 0}, {150, 150}).sceneObject();
    auto* gasHold = gas.AddComponent<engine::HoldButton>();
    auto* steerHold = steer.AddComponent<engine::HoldButton>();
    // Each finger needs an id of its own, so that lifting one leaves the other's hold alone.
    int gasFinger = fingers().NewId();
    int steerFinger = fingers().NewId();
    ASSERT_TRUE(fingers().Press(gas, gasFinger));
    ASSERT_TRUE(fingers().Press(steer, steerFinger));
    StepFrames(1);
    EXPECT_TRUE(gasHold->IsHeld());
    EXPECT_TRUE(steerHold->IsHeld()) << "two fingers at once";
    // The button moves from under the finger that holds it. Lift is given only the finger's id, so
    // the release has to go to the control that took the press, not to whatever is at that place
    // now.
    engine::UiRect::Of(gas).offset = {0, 300};
    fingers().Lift(gasFinger);
    StepFrames(1);
    EXPECT_FALSE(gasHold->IsHeld());
    EXPECT_TRUE(steerHold->IsHeld());
    fingers().Lift(steerFinger);
    StepFrames(1);
    EXPECT_FALSE(steerHold->IsHeld());
}

}  // namespace
