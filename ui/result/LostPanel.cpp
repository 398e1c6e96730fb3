/*
 * Plays the losing sound and reports the loss when shown, then hands both ways out to the shared
 * level journeys. Each button does its journey first and clicks after.
 */
#include "LostPanel.h"

#include "LevelTravel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"

namespace game {

void LostPanel::Init() {
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); BKMusic::Click(world()); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); BKMusic::Click(world()); });
}

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // Without a music object in this world the panel opens silently.
    if (BKMusic* music = BKMusic::instance.In(world())) music->PlaySound("Sounds/Lost");
    AdShow::AdLost(world());
    ClientIdeSystem::Request(world(), ClientIde::ReqOperate, "4");
}

void LostPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame(world());
}

// Costs one energy point; with none left the level is not reloaded and the energy panel opens
// instead.
void LostPanel::Restart() { RestartLevel(world()); }

void LostPanel::GoHome() { GoHomeFromLevel(world()); }

}  // namespace game
