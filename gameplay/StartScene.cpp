#include "StartScene.h"

#include "StartPanel.h"
#include "platform/core/Time.h"
#include "ui/framework/UIManager.h"

namespace game {

void StartScene::OnStart() {
    engine::Time::SetGameSpeed(1.0f);
    UIManager::Instance().ShowPanel<StartPanel>();
}

}  // namespace game
