#include "StartScene.h"

#include "StartPanel.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace game {

void StartScene::OnStart() {
    GameFreeze::ReleaseAll();
    UIManager::Instance().ShowPanel<StartPanel>();
}

}  // namespace game
