#include "LoadHomeScene.h"

#include "LevelPanels.h"
#include "LoadPanel.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "ui/framework/UIManager.h"

namespace game {

void LoadHomeScene::OnStart() {
    engine::Time::SetGameSpeed(1.0f);
    HideLevelPanels();
    LoadPanel* panel = UIManager::Instance().ShowPanel<LoadPanel>();
    if (!panel) return;
    panel->GoMain([] { engine::Scenes::Load("Mainmenu"); });
}

}  // namespace game
