#include "ApologizeFDPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "rewards/FDPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/TipsPanel.h"

namespace game {

namespace {

struct Outcome {
    const char* log;
    int energy;
};

// Every row grants energy; the coin rows only name coins in their log line.
constexpr Outcome kOutcomes[6] = {
    {"奖励100金币", 1}, {"奖励1体力", 1}, {"奖励200金币", 2}, {"奖励2体力", 2}, {"奖励300金币", 3}, {"奖励3体力", 3},
};

// The notice's energy icon: a coin icon over an energy grant would tell the player a lie.
constexpr int kEnergyNotice = 2;

}  // namespace

void ApologizeFDPanel::Init() {
    btnMax = engine::Random::Range(7, 10);
    StartSequence(ReduceProgress());
    if (engine::Button* button = openBtn.Get()) button->onClick.AddListener([this] { onBtn(); });
}

void ApologizeFDPanel::ShowPanel() {
    PanelFadeIn();
    engine::Time::SetTimeScale(0.0f);
}

void ApologizeFDPanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
    if (engine::SceneObject* bag = engine::World::Get().FindWithTag("FD")) engine::World::Get().Destroy(*bag);
    engine::Time::SetTimeScale(1.0f);
}

void ApologizeFDPanel::ShowFill(float value) {
    if (engine::Slider* slider = fdSlider.Get()) slider->SetValue(value);
}

engine::Task ApologizeFDPanel::ReduceProgress() {
    // Real time: the panel stops game time.
    while (btnNum < static_cast<float>(btnMax)) {
        co_await engine::WaitRealSeconds(0.1f);
        btnNum -= 0.1f;
        ShowFill(btnNum / static_cast<float>(btnMax));
        if (btnNum < 0.0f) {
            btnNum = 0.0f;
            ShowFill(0.0f);
        }
    }
}

void ApologizeFDPanel::onBtn() {
    btnNum += 1.0f;
    AdShow::AdVibShort();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/FDBtn");
    ShowFill(btnNum / static_cast<float>(btnMax));
    if (btnNum < Threshold()) return;
    ShowFill(1.0f);
    btnNum = 0.0f;
    engine::Log::Info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
    ClientIdeSystem::Request(ClientIde::Video, std::string(JOperate::RP), BoolListener([](bool success) {
        if (!success) return;
        engine::Log::Info("获得道具");
        GetReward();
    }));
    onDele();
}

void ApologizeFDPanel::onDele() { UIManager::Instance().HidePanel<ApologizeFDPanel>(); }

void ApologizeFDPanel::GetReward() {
    const Outcome& row = kOutcomes[engine::Random::Range(0, 6)];
    engine::Log::Info(row.log);
    BrawnManager::Instance().AddBrawns(row.energy);
    engine::Time::SetTimeScale(1.0f);
    UIManager& ui = UIManager::Instance();
    ui.HidePanel<FDPanel>();  // the themed bag, when one is up as well
    ui.ShowPanel<TipsPanel>();
    if (TipsPanel* tips = ui.GetPanel<TipsPanel>()) {
        tips->UpdateContext(kEnergyNotice, row.energy, [] {
            if (MainPanel* menu = UIManager::Instance().GetPanel<MainPanel>()) menu->ChangeBrawn();
        });
    }
}

}  // namespace game
