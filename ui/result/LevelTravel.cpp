#include "LevelTravel.h"

#include "bridge/AdShow.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/BrawnPanel.h"
#include "platform/core/World.h"

namespace game {

// Time runs again first, also when the energy panel then opens over the level's panel instead
// (its hide runs on game time); a won level's clock stands all the same.
bool SpendEnergyForLevel(engine::World& world, const std::function<void()>& alsoSave) {
    world.Part<GameFreeze>().ReleaseAll();
    BrawnManager& progress = world.Part<BrawnManager>();
    if (progress.Brawns() < 1) {
        world.Part<UIManager>().ShowPanel<BrawnPanel>();
        return false;
    }
    return SaveAction(world, nullptr, [&] {
        progress.SetBrawns(progress.Brawns() - 1);
        if (alsoSave) alsoSave();
    });
}

void RestartLevel(engine::World& world) {
    if (!SpendEnergyForLevel(world)) return;
    world.Part<engine::Scenes>().Load("LoadScene");
    AdShow::AdInGame(world);
}

void GoHomeFromLevel(engine::World& world) {
    world.Part<GameFreeze>().ReleaseAll();
    world.Part<engine::Scenes>().Load("LoadHomeScene");
    AdShow::AdHome(world);
}

}  // namespace game
