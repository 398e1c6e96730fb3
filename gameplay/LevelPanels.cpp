#include "LevelPanels.h"

#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"

namespace game {

void HideLevelPanels() {
    UIManager& ui = UIManager::Instance();
    ui.HidePanel<WinPanel>();
    ui.HidePanel<LostPanel>();
}

}  // namespace game
