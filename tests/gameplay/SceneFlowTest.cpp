// Leaving a level through the loading scenes, and the gameplay scene's own entry.
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "gameplay/LoadPanel.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "progress/BrawnManager.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"

namespace gameplay_test {
namespace {

using engine::SceneObject;

class SceneFlow : public GameplayTest {
protected:
    const std::string& Scene() { return world().Part<engine::Scenes>().Active().name; }
    game::LoadPanel* Loading() const {
        auto& panels = world().Part<game::UIManager>().panelDic;
        auto it = panels.find("LoadPanel");
        return it == panels.end() ? nullptr : static_cast<game::LoadPanel*>(it->second.Get());
    }
    // Joins method and argument with one space, so a call without an argument keeps a trailing
    // space, as in "onChannelInfo ".
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (auto& call : host->Calls()) out.push_back(call.method + " " + call.argument);
        return out;
    }
    // Gives the position of the first match, or calls.size() when there is none, so a missing call
    // counts as later than every call made.
    static size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

    // Level 3 won with energy left, waiting on its win panel.
    void WinLevelThree() {
        game::BrawnManager& progress = world().Part<game::BrawnManager>();
        progress.tempLevelId = 3;
        progress.SetLevels(3);
        progress.SetBrawns(2);
        Load(3);
        StepFrames(1);
        // Sets the manager's flag directly instead of playing the level; the win panel has to be
        // up two frames later.
        manager().TaskComplete = true;
        StepFrames(2);
        ASSERT_TRUE(WinShown());
    }
};

TEST_F(SceneFlow, NextGoesThroughTheLoadingPanelWhichWaitsForTheHostsPictureThenStartsTheStoredLevel) {
    WinLevelThree();
    // Held as a Ref taken before the click, so that the check after the scene change can tell
    // whether the panel still exists.
    engine::Ref<game::WinPanel> win(world().Part<game::UIManager>().GetPanel<game::WinPanel>());
    host->ClearCalls();
    win->nextBtn->onClick.Invoke();
    StepFrames(2);  // the load, then the new scene's start
    ASSERT_EQ(Scene(), "LoadScene");
    EXPECT_EQ(world().time().GameSpeed(), 1.0f);
    game::LoadPanel* panel = Loading();
    ASSERT_NE(panel, nullptr);
    // The raw pointer must not be used once the panel is destroyed, whereas the Ref then tests
    // false, which the last check relies on.
    engine::Ref<game::LoadPanel> panelRef(panel);
    EXPECT_TRUE(panel->sceneObject().ActiveSelf());
    EXPECT_FALSE(panel->slider->sceneObject().ActiveSelf());
    EXPECT_EQ(panel->bgImg->color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(panel->fillImg->color.a, 0.0f);
    auto calls = Calls();
    EXPECT_LT(IndexOf(calls, "ADShowNative 102"), IndexOf(calls, "CustomizeImg 2"));
    // The order check above would also pass with "CustomizeImg 2" missing, since its index would
    // then be calls.size().
    EXPECT_NE(IndexOf(calls, "CustomizeImg 2"), calls.size());

    // Longer than the 3.35 seconds that are enough once the host has answered, so the wait here is
    // for the answer and not for the bar.
    StepSeconds(5.0f);
    EXPECT_EQ(Scene(), "LoadScene") << "nothing moves before the host answers";
    EXPECT_FALSE(panel->slider->sceneObject().ActiveSelf());
    EXPECT_FALSE(win) << "the win panel was hidden";

    AnswerHost("callImgArr", "2");
    EXPECT_TRUE(log->Contains("未获得加载页面图片"));
    EXPECT_EQ(panel->bgImg->color, glm::vec4(1, 1, 1, 1)) << "the backdrop is shown untinted";
    StepSeconds(0.25f);
    EXPECT_TRUE(panel->slider->sceneObject().ActiveSelf());
    // 0.25 + 2.7 puts this 2.95 seconds after the answer, with the bar still short of full; the
    // next 0.4 carries it to 3.35, by which time the gameplay scene has loaded.
    StepSeconds(2.7f);
    EXPECT_EQ(Scene(), "LoadScene");
    EXPECT_LT(panel->slider->Value(), 1.0f);
    StepSeconds(0.4f);
    ASSERT_EQ(Scene(), "gameplay");
    EXPECT_TRUE(log->Contains("关卡:4"));
    calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "ADShowNative 144") << "the loading scene's last call";
    EXPECT_EQ(calls.back(), "onChannelInfo ") << "then the level asks for its channel";
    ASSERT_EQ(Machines().size(), 1u);
    EXPECT_EQ(Machines()[0]->name, "DumperTruck(Clone)") << "level 4 is played";
    StepSeconds(0.6f);
    EXPECT_FALSE(panelRef) << "the loading panel goes once its bar is full";
}

TEST_F(SceneFlow, HomeHidesTheLevelsPanelsBeforeTheLoadingPanelAndEndsInTheMainMenu) {
    // Entries count from 0, so entry 4 is level 5. With zero minutes the countdown ends after
    // about 29 seconds, so 29.5 is enough to lose. The change has to come before Load, which
    // builds the level from data.
    data.levels[4].minutes = 0;
    Load(5);
    StepSeconds(29.5f);
    ASSERT_TRUE(LoseShown());
    engine::Ref<game::LostPanel> lost(world().Part<game::UIManager>().GetPanel<game::LostPanel>());
    host->ClearCalls();
    lost->homeBtn->onClick.Invoke();
    StepFrames(2);
    ASSERT_EQ(Scene(), "LoadHomeScene");
    auto calls = Calls();
    EXPECT_LT(IndexOf(calls, "ADShowNative 106"), IndexOf(calls, "ADShowNative 108"));
    EXPECT_LT(IndexOf(calls, "ADShowNative 108"), IndexOf(calls, "onChannelInfo "))
        << "the lose panel is told to hide before the loading panel is made";
    EXPECT_LT(IndexOf(calls, "onChannelInfo "), IndexOf(calls, "CustomizeImg 2"));
    AnswerHost("callImgArr", "2");
    StepSeconds(3.4f);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_FALSE(lost);
}

TEST_F(SceneFlow, TheGameplaySceneSendsItsNoticeOneSecondIn) {
    Load(1);
    // The two steps bracket the one-second mark: nothing sent by 0.9, exactly one notice by 1.1.
    StepSeconds(0.9f);
    EXPECT_TRUE(host->CallsOf("onReqOperate").empty());
    StepSeconds(0.2f);
    ASSERT_EQ(host->CallsOf("onReqOperate").size(), 1u);
    EXPECT_EQ(host->CallsOf("onReqOperate")[0].argument, "2");
}

}  // namespace
}  // namespace gameplay_test
