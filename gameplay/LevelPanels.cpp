#include "LevelPanels.h"

#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/MsgPanel.h"
#include "ui/hud/PausePanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/result/LostPanel.h"
#include "ui/result/SiteCompletePanel.h"
#include "ui/result/WinPanel.h"

namespace game {

void HideLevelPanels(engine::World& world) {
    UIManager& ui = world.Part<UIManager>();
    ui.HidePanel<WinPanel>();
    ui.HidePanel<SiteCompletePanel>();
    ui.HidePanel<LostPanel>();
    ui.HidePanel<PausePanel>();
    ui.HidePanel<LevelPanel>();
    ui.HidePanel<MainPanel>();
    ui.HidePanel<GamePanel>();
    // A notice of the level left behind would hand a worker that no longer exists the level.
    ui.HidePanel<MsgPanel>();
}

}  // namespace game
