// The desktop host's config file, then its channel record through the bridge.
#include "FuzzWorld.h"
#include "host/DesktopHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static game::ClientIdeMessage& receiver = fuzz::FreshBridge();
    (void)receiver;
    fuzz::NextInput();
    game::DesktopHost host(fuzz::world(), "GameBridge");
    host.LoadConfigText(fuzz::Text(data, size), "fuzz.json");
    host.Call("onChannelInfo", "");
    host.Call("ADShowNative", "101");
    host.Call("YinSiZhengCeVal", "");
    fuzz::world().Frame(1.0f / 60.0f);
    return 0;
}
