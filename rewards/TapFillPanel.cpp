#include "TapFillPanel.h"

#include <string>

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/framework/GameFreeze.h"

namespace game {

void TapFeedback() {
    AdShow::AdVibShort();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/FDBtn");
}

void RequestTapVideo(void (*reward)()) {
    engine::Log::Info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
    ClientIdeSystem::Request(ClientIde::Video, std::string(JOperate::RP), BoolListener([reward](bool success) {
        if (!success) return;
        engine::Log::Info("获得道具");
        reward();
    }));
}

void LeaveTapBag(engine::World& world) {
    if (engine::SceneObject* bag = world.FindWithTag("FD")) world.Destroy(*bag);
    GameFreeze::Release(GameFreeze::Reason::Reward);
}

}  // namespace game
