/*
 * Leads from an opening form to a rain of bags, counts taps and asks for a rewarded video once
 * btnMax is reached. ShowPanel holds the game freeze under the Reward reason and HidePanel
 * releases it, so closing has to go through HidePanel. The panel closes without waiting for the
 * video's reply, which grants the reward.
 */
#include "FDYPanel.h"

#include "LuckyMotion.h"
#include "LuckyReward.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace game {

void FDYPanel::Init() {
    btnMax = world().random().Range(3, 8);
    StartSequence(showBtns());
    engine::SetActive(OpenForm, true);
    engine::SetActive(FDYForm, false);
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<FDYPanel>();
        BKMusic::Click(world());
    });
    // Either button opens the rain form; a null one is skipped.
    for (auto* button : {openBtn.Get(), formBtn.Get()}) {
        if (button) button->onClick.AddListener([this] { ToRainForm(); BKMusic::Click(world()); });
    }
}

void FDYPanel::ToRainForm() {
    engine::SetActive(OpenForm, false);
    engine::SetActive(FDYForm, true);
}

void FDYPanel::ShowPanel() {
    BasePanel::ShowPanel();
    StartSequence(ShowItem());
    world().Part<GameFreeze>().Hold(GameFreeze::Reason::Reward);
}

void FDYPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    if (engine::SceneObject* rain = world().FindWithTag("FDY")) world().Destroy(*rain);
    world().Part<GameFreeze>().Release(GameFreeze::Reason::Reward);
}

engine::Task FDYPanel::ShowItem() { return LuckyMotion::PopAndRock(fdItem); }

engine::Task FDYPanel::showBtns() {
    engine::Ref<engine::SceneObject> button;
    if (closeBtn) button = &closeBtn->sceneObject();
    return LuckyMotion::DelayedCloseButton(button, static_cast<float>(closeBtnTime), fadeTime);
}

void FDYPanel::OnBtnClick() {
    ++btnNum;
    engine::Log::Info("福袋雨:" + std::to_string(btnNum));
    AdShow::AdVibShort(world());
    if (BKMusic* music = BKMusic::instance.In(world())) music->PlaySound("Sounds/FDBtn");
    if (btnNum >= btnMax) {
        // Cleared first, so a further tap starts a new count instead of asking for a second video.
        // With btnMax 3, the third tap gets here.
        btnNum = 0;
        engine::Log::Info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
        // The reply takes the world, not this, because onDele closes the panel at once and the
        // answer can come later. A failed video grants nothing.
        engine::World& world = this->world();
        ClientIdeSystem::Request(world, ClientIde::Video, std::string(JOperate::LBR), BoolListener([&world](bool success) {
            if (!success) return;
            engine::Log::Info("获得道具");
            GetReward(world);
        }));
        onDele();
    }
}

void FDYPanel::onDele() {
    if (RainAnime* rain = rainAnime.Get()) rain->ClearBtn();
    world().Part<UIManager>().HidePanel<FDYPanel>();
}

void FDYPanel::GetReward(engine::World& world) { GrantLuckyReward(world); }

}  // namespace game
