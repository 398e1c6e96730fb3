/*
 * Follows panels through UIManager: made from a template, shown, initialised on a later frame,
 * faded, and destroyed when the fade-out ends. Time moves only when a test steps it, so each check
 * sits at a known moment of a fade. The fixture builds the canvas and the panel in code, and the
 * test panel writes its calls to a shared journal so their order can be compared. Tests hold an
 * engine::Ref where the panel may be destroyed, since a plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Picture.h"
#include "content/Scenes.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/ButtonAnime.h"
#include "ui/framework/UIManager.h"

using engine::SceneObject;
using game::UIManager;

namespace {

// It outlives the panels and the tests alike, so SetUp has to clear it.
std::vector<std::string> journal;

class TestPanel : public game::BasePanel {
public:
    // The same word ends the template path "UI/TestPanel" and is the key looked up in panelDic, so
    // all three must change together.
    static constexpr const char* PanelName = "TestPanel";
    int inits = 0;
    void Init() override {
        ++inits;
        journal.push_back("init");
    }
    void ShowPanel() override {
        // Written before the base call, so the entry precedes anything the base class sets off.
        journal.push_back("show");
        BasePanel::ShowPanel();
    }
};

class Panels : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        journal.clear();
        world().resources().RegisterTemplate("UI/Canvas", engine::Template{"Canvas", [](SceneObject& root) {
            root.AddComponent<engine::Canvas>();
            engine::UiRect::Of(root);
        }});
        // The builder captures the fixture and runs when a panel is made, not here. That is why a
        // test can still set withButtons after SetUp, as long as it does so before the first
        // ShowPanel or GetPanel.
        world().resources().RegisterTemplate("UI/TestPanel", engine::Template{"TestPanel", [this](SceneObject& root) {
            auto& w = world();
            auto& rect = engine::UiRect::Of(root);
            // Anchors from 0 to 1 with zero size stretch the rect over its parent. The form below
            // is laid out the same way, so its offsets start at zero and any inset shows up
            // directly in them.
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.size = {0, 0};
            auto* panel = root.AddComponent<TestPanel>();
            SceneObject& form = w.CreateObject("Form", &root.transform());
            auto& formRect = engine::UiRect::Of(form);
            formRect.anchorMin = {0, 0};
            formRect.anchorMax = {1, 1};
            formRect.size = {0, 0};
            panel->formTransForm = &formRect;
            panel->OpenButtnAnime = withButtons;
            // Ok is placed at -200 and Cancel at 200. Both are 200 wide, which leaves a gap of 200
            // between them, so a press on one cannot land on the other.
            float x = -200;
            for (const char* name : {"Ok", "Cancel"}) {
                SceneObject& button = w.CreateObject(name, &form.transform());
                engine::UiRect::Of(button).size = {200, 80};
                engine::UiRect::Of(button).offset = {x, 0};
                x += 400;
                button.AddComponent<engine::Picture>();
                panel->buttons.emplace_back(button);
            }
        }});
        MakeBridgeReceiver();
    }
    bool withButtons = false;
};

TEST_F(Panels, ShowingAnOpenPanelReusesItAndRestartsTheFadeFromTransparent) {
    TestPanel* first = world().Part<UIManager>().ShowPanel<TestPanel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject().name, "TestPanel(Clone)");
    EXPECT_EQ(first->transform().Parent(), world().Part<UIManager>().canvasTrans());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(first->panelCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "init"})) << "show runs before Init";
    TestPanel* again = world().Part<UIManager>().ShowPanel<TestPanel>();
    EXPECT_EQ(again, first);
    // No frame has been stepped since the second show, so the alpha must be reset within the call.
    EXPECT_FLOAT_EQ(first->panelCanvasGroup->alpha, 0.0f);
    EXPECT_EQ(world().FindAllComponents<TestPanel>(true).size(), 1u);
    // Gives a repeated Init the chance to run before the count is checked.
    StepFrames(1);
    EXPECT_EQ(first->inits, 1);
}

TEST_F(Panels, GetOfAClosedPanelMakesItHiddenWithoutInitUntilShown) {
    TestPanel* panel = world().Part<UIManager>().GetPanel<TestPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->sceneObject().ActiveSelf());
    // Frames pass while the panel is inactive, so Init must wait for the show and not merely for
    // the next frame.
    StepFrames(3);
    EXPECT_EQ(panel->inits, 0);
    EXPECT_EQ(world().Part<UIManager>().ShowPanel<TestPanel>(), panel);
    StepFrames(1);
    EXPECT_EQ(panel->inits, 1);
}

TEST_F(Panels, HideFadesOutThenTheManagerDestroysThePanel) {
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    engine::Ref<TestPanel> ref(panel);
    StepSeconds(0.5f);
    world().Part<UIManager>().HidePanel<TestPanel>();
    // The fade-out takes half a second: at 0.3 s the panel is still there, at 0.6 s it is gone.
    StepSeconds(0.3f);
    EXPECT_TRUE(ref);
    StepSeconds(0.3f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log->Contains("删除面板"));
    EXPECT_TRUE(world().Part<UIManager>().panelDic.empty());
    world().Part<UIManager>().HidePanel<TestPanel>();  // not open: nothing happens
}

TEST_F(Panels, HideThenShowWithinHalfASecondStillEndsInDestruction) {
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    engine::Ref<TestPanel> ref(panel);
    StepSeconds(0.4f);
    world().Part<UIManager>().HidePanel<TestPanel>();
    StepSeconds(0.2f);
    // Showing the panel 0.2 s into its fade-out returns the same object but does not call off the
    // destruction, which has happened by 0.7 s after the hide. A caller must not count on the
    // returned panel staying.
    EXPECT_EQ(world().Part<UIManager>().ShowPanel<TestPanel>(), panel);
    StepSeconds(0.5f);
    EXPECT_FALSE(ref);
}

TEST_F(Panels, ASecondHideDoesNotDestroyANewerCopy) {
    engine::Ref<TestPanel> panel(world().Part<UIManager>().ShowPanel<TestPanel>());
    StepSeconds(0.4f);
    world().Part<UIManager>().HidePanel<TestPanel>();
    StepSeconds(0.2f);
    world().Part<UIManager>().HidePanel<TestPanel>();  // a second fade-out of the same panel
    // Counted from the first hide, this is 0.55 s: the first fade-out has ended, while the second,
    // begun at 0.2 s, would end at 0.7 s. The newer panel is opened between the two and watched
    // until 1.05 s, so a late ending that removed panels by name would be caught.
    StepSeconds(0.35f);
    EXPECT_FALSE(panel) << "the first fade-out ended";
    TestPanel* newer = world().Part<UIManager>().ShowPanel<TestPanel>();
    engine::Ref<TestPanel> newerRef(newer);
    StepSeconds(0.5f);
    EXPECT_TRUE(newerRef);
    EXPECT_EQ(world().Part<UIManager>().panelDic.count("TestPanel"), 1u);
}

// The fade-out runs on game time: a panel hidden while the game runs slowly fades slowly. One
// closed while the game stands still (a won level under it) goes all the same, in real time,
// so its backdrop never stays over the panel beneath.
TEST_F(Panels, TheFadeOutRunsOnGameTimeButAPanelClosedWhileTheGameStandsStillGoesAllTheSame) {
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    engine::Ref<TestPanel> ref(panel);
    StepSeconds(0.5f);
    world().time().SetGameSpeed(0.25f);
    world().Part<UIManager>().HidePanel<TestPanel>();
    // One second at quarter speed is 0.25 s of game time, half of the fade. The further 1.2 s
    // bring it to 0.55 s, just past the end.
    StepSeconds(1.0f);
    EXPECT_TRUE(ref) << "half a second of fade takes two at a quarter speed";
    StepSeconds(1.2f);
    EXPECT_FALSE(ref);

    panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    ref = panel;
    StepSeconds(0.5f);
    // The clock is stopped before the hide. On game time the fade would never advance, yet the
    // panel has to be gone after 0.7 s of real time.
    world().time().SetGameSpeed(0.0f);
    world().Part<UIManager>().HidePanel<TestPanel>();
    StepSeconds(0.2f);
    ASSERT_TRUE(ref);
    EXPECT_LT(panel->panelCanvasGroup->alpha, 1.0f) << "it fades in real time";
    StepSeconds(0.5f);
    EXPECT_FALSE(ref);
    world().time().SetGameSpeed(1.0f);
}

// Joined to the phone host as the game joins them, a panel asks the channel for its safe area.
TEST_F(Panels, TheChannelSafeAreaInsetsTheForm) {
    // Has to come before the show, because the panel sends its question while being shown: the
    // call is already logged with no frame stepped.
    content::JoinPanelsToHost(world());
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    ASSERT_EQ(host->CallsOf("onChannelInfo").size(), 1u);
    AnswerHost("callChannel", R"({"safeSize":40})");
    EXPECT_EQ(panel->width, 40);
    // A safe size of 40 moves the left edge in by +40 and the right edge by -40; top and bottom
    // stay at 0.
    EXPECT_EQ(panel->formTransForm->OffsetMin(), glm::vec2(40, 0));
    EXPECT_EQ(panel->formTransForm->OffsetMax(), glm::vec2(-40, 0));
}

TEST_F(Panels, WithoutAHostAPanelKeepsItsFormAsLaidOut) {
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    StepFrames(1);
    // JoinPanelsToHost was not called here, so showing a panel must not send anything to the host.
    EXPECT_TRUE(host->CallsOf("onChannelInfo").empty());
    EXPECT_EQ(panel->formTransForm->OffsetMin(), glm::vec2(0, 0));
}

TEST_F(Panels, ButtonsPopInAndShareOnePulse) {
    withButtons = true;
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    StepFrames(1);
    SceneObject* ok = panel->buttons[0].Get();
    SceneObject* cancel = panel->buttons[1].Get();
    EXPECT_LT(ok->transform().LocalScale().x, 1.0f);
    // Long enough for the pop-in to finish; by then each button must have its ButtonAnime.
    StepSeconds(1.1f);
    ASSERT_NE(ok->GetComponent<game::ButtonAnime>(), nullptr);
    ASSERT_NE(cancel->GetComponent<game::ButtonAnime>(), nullptr);
    StepFrames(2);
    glm::vec2 at = engine::UiRect::Of(*ok).PivotScreenPosition();
    world().Part<engine::Input>().PointerDown(0, at);
    StepFrames(1);
    // Cancel's scale is taken one frame after the press, once the press has been handled. Only Ok
    // is held, so Cancel standing still shows that the pause is shared, and its scale must move
    // again after the release.
    float frozen = cancel->transform().LocalScale().x;
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(cancel->transform().LocalScale().x, frozen) << "pressing one button pauses every pulse";
    world().Part<engine::Input>().PointerUp(0, at);
    StepSeconds(0.1f);
    EXPECT_NE(cancel->transform().LocalScale().x, frozen);
}

TEST_F(Panels, WithoutPopInTheButtonsKeepTheirScaleAndGetNoPulse) {
    TestPanel* panel = world().Part<UIManager>().ShowPanel<TestPanel>();
    // Longer than the 1.1 s after which the test above finds the pulses, so their absence is not a
    // matter of looking too early.
    StepSeconds(1.5f);
    for (auto& b : panel->buttons) {
        EXPECT_FLOAT_EQ(b->transform().LocalScale().x, 1.0f);
        EXPECT_EQ(b->GetComponent<game::ButtonAnime>(), nullptr);
    }
}

}  // namespace
