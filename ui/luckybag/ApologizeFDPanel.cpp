#include "ApologizeFDPanel.h"

#include "ui/framework/GameFreeze.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progress/BrawnManager.h"
#include "rewards/FDPanel.h"
#include "ui/framework/SaveAction.h"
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
    StartTapFill();
}

void ApologizeFDPanel::GetReward() {
    const Outcome& row = kOutcomes[engine::Random::Range(0, 6)];
    engine::Log::Info(row.log);
    GameFreeze::Release(GameFreeze::Reason::Reward);
    UIManager& ui = UIManager::Instance();
    ui.HidePanel<FDPanel>();  // the themed bag, when one is up as well
    const int energy = row.energy;
    SaveAction(nullptr, [energy] { BrawnManager::Instance().AddBrawns(energy); }, [energy] {
        UIManager& manager = UIManager::Instance();
        manager.ShowPanel<TipsPanel>();
        if (TipsPanel* tips = manager.GetPanel<TipsPanel>()) {
            tips->UpdateContext(kEnergyNotice, energy, [] {
                if (MainPanel* menu = UIManager::Instance().GetPanel<MainPanel>()) menu->ChangeBrawn();
            });
        }
    });
}

}  // namespace game
