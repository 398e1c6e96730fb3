#pragma once
// What differs between the desktop build and the browser build of the executable, each in a
// file of its own (TargetDesktop.cpp, TargetWeb.cpp): the progress store, the host in another
// program, and who runs the frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "platform/core/World.h"
#include "platform/host/Host.h"
#include "platform/store/SqliteStore.h"

namespace app {

// Facts of the target, set in the world before anything reads its assets or data folder.
void PrepareTarget(engine::World& world);

// Where the log of the run is kept (empty: nowhere but the standard streams).
std::string LogFile(const std::string& dataFolder);

// The progress store at its place in the world's data folder.
std::unique_ptr<engine::SqliteStore> OpenProgressStore(engine::World& world);

// A host that is another program: the pipe host on the desktop ("pipe"), the page's script
// in the browser ("page").
struct OuterHost {
    std::shared_ptr<engine::Host> host;
    std::function<void()> start;  // once the scenes exist: begin taking answers
    bool paced = false;           // a headless run keeps its frames in step with the clock
};
const char* OuterHostName();
// Its answers go to the world given.
std::optional<OuterHost> OpenOuterHost(engine::World& world, const Options& options);

// Runs frame() until it returns false. The desktop loops and returns; the browser calls it
// from its animation frame and this never returns (the page lives on after main), and its page
// asks the world run here about the game (PageQueries.cpp).
void RunFrames(engine::World& world, std::function<bool()> frame);

}  // namespace app
