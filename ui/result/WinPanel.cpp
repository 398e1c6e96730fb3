#include "WinPanel.h"

#include "LevelTravel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/PlayLevel.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "progress/BrawnManager.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/BrawnPanel.h"

namespace game {

namespace {
void Click() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}
}  // namespace

void WinPanel::Init() {
    if (nextBtn) nextBtn->onClick.AddListener([this] { Next(); Click(); });
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); Click(); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); Click(); });
}

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Win");
    BrawnManager& progress = BrawnManager::Instance();
    if (progress.tempLevelId >= progress.Levels()) progress.NextLevel();
    AdShow::AdWin();
    ClientIdeSystem::Request(ClientIde::ReqOperate, "3");
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

void WinPanel::Next() {
    engine::Time::SetTimeScale(1.0f);
    BrawnManager& progress = BrawnManager::Instance();
    if (progress.Brawns() < 1) {
        UIManager::Instance().ShowPanel<BrawnPanel>();
        return;
    }
    progress.SetBrawns(progress.Brawns() - 1);
    // After the last level play goes round to the first; memory and store stay in step.
    int next = progress.tempLevelId >= kLevelCount ? 1 : progress.tempLevelId + 1;
    progress.tempLevelId = next;
    SetPlayLevel(next);
    engine::SceneManager::Load("LoadScene");
    AdShow::AdInGame();
}

void WinPanel::Restart() { RestartLevel(); }

void WinPanel::GoHome() { GoHomeFromLevel(); }

}  // namespace game
