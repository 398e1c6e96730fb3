/*
 * Opens the main menu with game time released, then sends the host one request through a delayed
 * call, after OnStart has returned.
 */
#include "MenuScene.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/MainPanel.h"

namespace game {

void MenuScene::OnStart() {
    world().Part<GameFreeze>().ReleaseAll();
    world().Part<UIManager>().ShowPanel<MainPanel>();
    Invoke([this] { ShowAd(); }, 0.5f);
}

void MenuScene::ShowAd() { ClientIdeSystem::Request(world(), ClientIde::ReqOperate, "1"); }

}  // namespace game
