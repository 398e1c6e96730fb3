#include "LoadScene.h"

#include "LevelPanels.h"
#include "LoadPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "progress/BrawnManager.h"
#include "ui/framework/UIManager.h"

namespace game {

void LoadScene::OnStart() {
    engine::Time::SetGameSpeed(1.0f);
    LoadPanel* panel = UIManager::Instance().ShowPanel<LoadPanel>();
    HideLevelPanels();
    if (!panel) return;
    panel->GoMain([] {
        engine::Log::Info("关卡:" + std::to_string(BrawnManager::Instance().tempLevelId));
        engine::Scenes::Load("gameplay");
    });
}

}  // namespace game
