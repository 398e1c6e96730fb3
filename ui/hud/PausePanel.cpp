#include "PausePanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LevelTravel.h"

namespace game {

void PausePanel::Init() {
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); BKMusic::Click(); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); BKMusic::Click(); });
    if (resumeBtn) resumeBtn->onClick.AddListener([this] { Resume(); BKMusic::Click(); });
}

void PausePanel::ShowPanel() {
    BasePanel::ShowPanel();
    GameFreeze::Hold(GameFreeze::Reason::Pause);
    AdShow::AdPause();
}

// The fade-out starts before time runs again, so its game-time part proceeds at once.
void PausePanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    GameFreeze::Release(GameFreeze::Reason::Pause);
    AdShow::AdInGame();
}

void PausePanel::Resume() { UIManager::Instance().HidePanel<PausePanel>(); }

void PausePanel::Restart() { RestartLevel(world()); }

void PausePanel::GoHome() { GoHomeFromLevel(world()); }

}  // namespace game
