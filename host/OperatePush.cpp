/*
 * Turns the keys F7 and F8, or a direct call, into the kind of message a host's answer becomes:
 * PushOperate queues it with HostMessages, and the system added here calls it.
 */
#include "OperatePush.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"

namespace game {

void PushOperate(engine::World& world, const std::string& receiver, const std::string& type) {
    engine::Log::Info("desktop host: pushes the operation \"" + type + "\"");
    world.Part<engine::HostMessages>().Post({receiver, "callAcceptOperate", type});
}

void InstallOperateKeys(engine::World& world, const std::string& receiver) {
    world.Part<engine::KeyHelp>().Set("host pushes", {"F7   the host pushes a lucky-bag rain", "F8   the host pushes random props"});
    // The system runs after this call has returned, so it keeps its own copy of the receiver's
    // name.
    world.AddSystem(engine::FrameStage::AfterSequences, [receiver, &world] {
        const auto& input = world.Part<engine::Input>();
        if (input.KeyPressed("f7")) PushOperate(world, receiver, "Lucky bag rain");
        if (input.KeyPressed("f8")) PushOperate(world, receiver, "Random props");
    });
}

}  // namespace game
