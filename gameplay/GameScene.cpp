/*
 * The opening is deferred through Invoke, and ShowAd then opens the HUD before it sends the
 * request to the host.
 */
#include "GameScene.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"

namespace game {

void GameScene::OnStart() {
    Invoke([this] { ShowAd(); }, 1.0f);
}

void GameScene::ShowAd() {
    world().Part<UIManager>().ShowPanel<GamePanel>();
    ClientIdeSystem::Request(world(), ClientIde::ReqOperate, "2");
}

}  // namespace game
