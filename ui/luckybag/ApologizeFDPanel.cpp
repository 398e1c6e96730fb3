#include "ApologizeFDPanel.h"

#include "platform/core/World.h"
#include "rewards/FDPanel.h"
#include "rewards/LuckyReward.h"
#include "ui/framework/UIManager.h"

namespace game {

void ApologizeFDPanel::Init() {
    btnMax = world().random().Range(7, 10);
    StartTapFill();
}

// The outcome table is the one every lucky bag draws from: each row grants energy, and a row
// whose line names coins shows the coin icon.
void ApologizeFDPanel::GetReward(engine::World& world) {
    world.Part<UIManager>().HidePanel<FDPanel>();  // the themed bag, when one is up as well
    GrantLuckyReward(world);
}

}  // namespace game
