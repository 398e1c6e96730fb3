#include "OperatePush.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"

namespace game {

void PushOperate(const std::string& receiver, const std::string& type) {
    engine::Log::Info("desktop host: pushes the operation \"" + type + "\"");
    engine::World::Get().Part<engine::HostMessages>().Post({receiver, "callAcceptOperate", type});
}

void InstallOperateKeys(const std::string& receiver) {
    engine::KeyHelp::Set("host pushes", {"F7   the host pushes a lucky-bag rain", "F8   the host pushes random props"});
    engine::World::Get().AddSystem(engine::FrameStage::AfterSequences, [receiver] {
        if (engine::Input::KeyPressed("f7")) PushOperate(receiver, "Lucky bag rain");
        if (engine::Input::KeyPressed("f8")) PushOperate(receiver, "Random props");
    });
}

}  // namespace game
