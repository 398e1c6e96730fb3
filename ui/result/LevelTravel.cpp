#include "LevelTravel.h"

#include "bridge/AdShow.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/BrawnPanel.h"

namespace game {

bool SpendEnergyForLevel(const std::function<void()>& alsoSave) {
    engine::Time::SetGameSpeed(1.0f);
    BrawnManager& progress = BrawnManager::Instance();
    if (progress.Brawns() < 1) {
        UIManager::Instance().ShowPanel<BrawnPanel>();
        return false;
    }
    return SaveAction(nullptr, [&] {
        progress.SetBrawns(progress.Brawns() - 1);
        if (alsoSave) alsoSave();
    });
}

void RestartLevel() {
    if (!SpendEnergyForLevel()) return;
    engine::Scenes::Load("LoadScene");
    AdShow::AdInGame();
}

void GoHomeFromLevel() {
    engine::Time::SetGameSpeed(1.0f);
    engine::Scenes::Load("LoadHomeScene");
    AdShow::AdHome();
}

}  // namespace game
