/*
 * Shared, non-template part of the tap bags: the tap's feedback, the video request and the
 * clean-up when a bag closes.
 */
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

void TapFeedback(engine::World& world) {
    AdShow::AdVibShort(world);
    if (BKMusic* music = BKMusic::instance.In(world)) music->PlaySound("Sounds/FDBtn");
}

void RequestTapVideo(engine::World& world, void (*reward)(engine::World&)) {
    engine::Log::Info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
    // The listener keeps the world and a plain function pointer, never the panel, because onBtn
    // closes the panel right after this request.
    ClientIdeSystem::Request(world, ClientIde::Video, std::string(JOperate::RP), BoolListener([&world, reward](bool success) {
        if (!success) return;
        engine::Log::Info("获得道具");
        reward(world);
    }));
}

void LeaveTapBag(engine::World& world) {
    if (engine::SceneObject* bag = world.FindWithTag("FD")) world.Destroy(*bag);
    world.Part<GameFreeze>().Release(GameFreeze::Reason::Reward);
}

}  // namespace game
