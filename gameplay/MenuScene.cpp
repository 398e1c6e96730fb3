#include "MenuScene.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/MainPanel.h"

namespace game {

void MenuScene::OnStart() {
    engine::Time::SetGameSpeed(1.0f);
    UIManager::Instance().ShowPanel<MainPanel>();
    Invoke([this] { ShowAd(); }, 0.5f);
}

void MenuScene::ShowAd() { ClientIdeSystem::Request(ClientIde::ReqOperate, "1"); }

}  // namespace game
