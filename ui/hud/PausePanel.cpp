/*
 * Holds the level's clock from show to hide and offers three ways out. Resume only asks UIManager
 * to hide the panel, and the clock is let go in HidePanel; Restart and GoHome hand over to the
 * level travel functions instead.
 */
#include "PausePanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LevelTravel.h"

namespace game {

void PausePanel::Init() {
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); BKMusic::Click(world()); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); BKMusic::Click(world()); });
    if (resumeBtn) resumeBtn->onClick.AddListener([this] { Resume(); BKMusic::Click(world()); });
}

void PausePanel::ShowPanel() {
    BasePanel::ShowPanel();
    world().Part<GameFreeze>().Hold(GameFreeze::Reason::Pause);
    AdShow::AdPause(world());
}

// The fade-out starts before time runs again, so its game-time part proceeds at once.
void PausePanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // Lets go of Pause alone: if Settings is still held, the game speed stays 0.
    world().Part<GameFreeze>().Release(GameFreeze::Reason::Pause);
    AdShow::AdInGame(world());
}

void PausePanel::Resume() { world().Part<UIManager>().HidePanel<PausePanel>(); }

void PausePanel::Restart() { RestartLevel(world()); }

void PausePanel::GoHome() { GoHomeFromLevel(world()); }

}  // namespace game
