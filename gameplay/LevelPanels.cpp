#include "LevelPanels.h"

#include "ui/framework/UIManager.h"
#include "ui/level/LevelPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"

namespace game {

void HideLevelPanels() {
    UIManager& ui = UIManager::Instance();
    ui.HidePanel<WinPanel>();
    ui.HidePanel<LostPanel>();
    ui.HidePanel<LevelPanel>();
    ui.HidePanel<MainPanel>();
}

}  // namespace game
