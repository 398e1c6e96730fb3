// The channel record the host sends, through the receiver, with a listener waiting.
#include "FuzzWorld.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static game::ClientIdeMessage& receiver = fuzz::FreshBridge();
    (void)receiver;
    fuzz::NextInput();
    int runs = 0;
    game::ClientIdeSystem::Request(fuzz::world(), game::ClientIde::ChannelInfo, game::ChannelListener([&](const game::ChannelObj&) { ++runs; }));
    fuzz::Answer("callChannel", fuzz::Text(data, size));
    if (runs > 1) __builtin_trap();  // a listener runs once at most
    game::ClientIdeMessage::Instance.In(fuzz::world())->ActionCh.clear();
    return 0;
}
