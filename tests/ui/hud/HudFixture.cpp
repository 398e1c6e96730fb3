/*
 * Sets up a world with the default level data, runs it frame by frame to the HUD, then finds
 * controls by object name and presses them through the engine's finger. SetUp comes first, then
 * Play, then UntilHud. The lookups and taps work on whatever the world holds at that moment, so a
 * test steps frames between an action and its check.
 */
#include "HudFixture.h"

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/Finger.h"
#include "platform/ui/UiRect.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"

namespace hud_test {

void HudFixture::SetUp() {
    TestGame::SetUp();
    content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
    content::CreatePersistentObjects(world());
}

void HudFixture::Play(int level) {
    world().Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(world(), level);
    world().Part<engine::Scenes>().LoadNow("gameplay");
}

void HudFixture::UntilHud() {
    // The 600 frame limit turns a HUD that never opens into a failed check instead of a hang.
    for (int i = 0; i < 600 && !world().Part<game::UIManager>().panelDic.contains(game::GamePanel::PanelName); ++i) {
        StepFrames(1);
    }
    StepFrames(1);
}

engine::SceneObject* HudFixture::Shown(const std::string& name) const {
    for (auto& object : world().Objects()) {
        if (object->name == name && !object->IsDestroyed() && object->ActiveInHierarchy()) return object.get();
    }
    return nullptr;
}


void HudFixture::Tap(const std::string& name) {
    engine::SceneObject* control = Shown(name);
    // This leaves Tap alone; the calling test carries on after the failure.
    ASSERT_NE(control, nullptr) << name << " is not on the screen";
    std::string whyNot;
    EXPECT_TRUE(world().Part<engine::Finger>().Tap(*control, world().Part<engine::Finger>().NewId(), &whyNot)) << name << ": " << whyNot;
    StepFrames(2);
}

std::vector<std::string> HudFixture::Requests(const std::string& name) const {
    std::vector<std::string> out;
    for (auto& call : host->CallsOf(name)) out.push_back(call.argument);
    return out;
}

}  // namespace hud_test
