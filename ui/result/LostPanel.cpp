#include "LostPanel.h"

#include "LevelTravel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"

namespace game {

void LostPanel::Init() {
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); BKMusic::Click(); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); BKMusic::Click(); });
}

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Lost");
    AdShow::AdLost();
    ClientIdeSystem::Request(ClientIde::ReqOperate, "4");
}

void LostPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

void LostPanel::Restart() { RestartLevel(world()); }

void LostPanel::GoHome() { GoHomeFromLevel(world()); }

}  // namespace game
