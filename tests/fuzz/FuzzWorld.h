#pragma once
// What every fuzz target shares: a quiet log (the inputs are meant to be wrong), the world its
// inputs run in, with the host bridge's receiver, and frames that deliver the host's answers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/ClientIdeMessage.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/host/RecordingHost.h"
#include "platform/net/PictureDownload.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The log keeps nothing and prints nothing while fuzzing.
inline void QuietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::EnableConsole(false);
}

// The one world of the process: the bridge's targets build it once and run every input in it.
inline engine::World& world() {
    static engine::World world;
    return world;
}

// The host every target's bridge calls; it keeps every call, so each input starts by clearing it.
inline const std::shared_ptr<engine::RecordingHost>& Recording() {
    static auto host = std::make_shared<engine::RecordingHost>(world());
    return host;
}

// What one input left behind that the next must not carry: the host's calls. A campaign of
// millions of inputs otherwise grows until the memory limit.
inline void NextInput() { Recording()->ClearCalls(); }

// The world emptied, with a recording host, downloads offline, and the receiver "GameBridge".
inline game::ClientIdeMessage& FreshBridge() {
    QuietLog();
    engine::World& w = world();
    w.Reset();
    w.Part<engine::PictureDownload>().SetOffline(true);
    NextInput();
    w.Part<engine::HostLink>().Install(Recording());
    auto* receiver = w.CreateObject("GameBridge").AddComponent<game::ClientIdeMessage>();
    w.Frame(1.0f / 60.0f);
    return *receiver;
}

inline void Answer(const std::string& method, std::string_view text) {
    world().Part<engine::HostMessages>().Post({"GameBridge", method, std::string(text)});
    world().Frame(1.0f / 60.0f);
}

}  // namespace fuzz
