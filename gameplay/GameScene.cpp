#include "GameScene.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"

namespace game {

void GameScene::OnStart() {
    Invoke([this] { ShowAd(); }, 1.0f);
}

void GameScene::ShowAd() { ClientIdeSystem::Request(ClientIde::ReqOperate, "2"); }

}  // namespace game
