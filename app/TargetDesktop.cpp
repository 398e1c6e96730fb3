/*
 * Desktop side of the target: the progress store and log sit in the data folder, the frames run in
 * a plain loop, and a host in another program is reached through a pipe.
 */
#include <iostream>

#include "Target.h"
#include "bridge/ClientIdeMessage.h"
#include "content/Scenes.h"
#include "host/PipeHost.h"
#include "platform/store/SqliteStore.h"

namespace app {

void PrepareTarget(engine::World&) {}

std::string LogFile(const std::string& dataFolder) { return dataFolder.empty() ? "" : dataFolder + "/yellow-iron.log"; }

std::unique_ptr<engine::SqliteStore> OpenProgressStore(engine::World& world) {
    return std::make_unique<engine::SqliteStore>(engine::SqliteStore::DefaultPath(world));
}

const char* OuterHostName() { return "pipe"; }

std::optional<OuterHost> OpenOuterHost(engine::World& world, const Options& options) {
    if (options.host != OuterHostName()) return std::nullopt;
    // The protocol owns standard output; the log stays on standard error and in its file.
    auto pipe = std::make_shared<game::PipeHost>(world, content::kBridgeReceiverName,
                                                 game::ClientIdeMessage::AnswerMethods(), std::cout);
    // The lambda shares ownership of the pipe, and reading waits until start is called. The final
    // true makes headless frames keep to the clock.
    return OuterHost{pipe, [pipe] { pipe->StartReading(0); }, true};
}

void RunFrames(engine::World&, std::function<bool()> frame) {
    while (frame()) {
    }
}

}  // namespace app
