// The browser build: the page's file system holds the assets (packed with the game) and the
// progress (an IndexedDB-backed folder the page mounts and loads before main); the page's
// script is the host; the browser's animation frame runs the frames.
#include <emscripten.h>

#include <chrono>
#include <vector>

#include "PageQueries.h"
#include "Target.h"
#include "bridge/ClientIdeMessage.h"
#include "content/Scenes.h"
#include "host/PageHost.h"
#include "platform/core/World.h"
#include "platform/render/Gl.h"
#include "platform/store/BrowserStore.h"

namespace app {

namespace {

std::function<bool()> frameToRun;
bool measuring = false;
std::vector<float> workMilliseconds;    // the frame's own call, to its drawing handed over
std::vector<float> periodMilliseconds;  // from one frame's start to the next's: what is seen
std::chrono::steady_clock::time_point lastStart;

// The page runs one frame loop per process: its first frame, and what the measurements keep,
// are the page's, not a world's.
void Step() {
    static bool first = true;
    auto start = std::chrono::steady_clock::now();
    const bool goOn = frameToRun();
    if (first) {
        first = false;
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
    if (measuring) {
        glFinish();
        auto ms = [](auto d) { return std::chrono::duration<float, std::milli>(d).count(); };
        workMilliseconds.push_back(ms(std::chrono::steady_clock::now() - start));
        if (lastStart != std::chrono::steady_clock::time_point{}) periodMilliseconds.push_back(ms(start - lastStart));
        lastStart = start;
    }
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

void PrepareTarget(engine::World& world) { world.assets().SetRoot("/assets"); }

// The page's console has the log; a file in the saved folder would be copied out whole with
// every save.
std::string LogFile(const std::string&) { return ""; }

std::unique_ptr<engine::SqliteStore> OpenProgressStore(engine::World& world) {
    return std::make_unique<engine::BrowserStore>(engine::SqliteStore::DefaultPath(world));
}

const char* OuterHostName() { return "page"; }

std::optional<OuterHost> OpenOuterHost(engine::World& world, const Options& options) {
    if (options.host != OuterHostName()) return std::nullopt;
    return OuterHost{
        std::make_shared<game::PageHost>(world, content::kBridgeReceiverName, game::ClientIdeMessage::AnswerMethods()), {}, false};
}

void RunFrames(engine::World& world, std::function<bool()> frame) {
    AnswerPageAbout(world);
    frameToRun = std::move(frame);
    // 0: at the browser's animation frame. True: main stops here and its locals stay, since
    // the loop goes on using them.
    emscripten_set_main_loop(Step, 0, true);
}

}  // namespace app

// Frame times for the page's measurements (bench/web): turning it on clears what was kept;
// the times come back as JSON, {"work": [ms...], "period": [ms...]}. The work waits for
// glFinish, which in a browser returns once the commands are handed to its drawing process,
// so the period, which the browser paces to the screen's refresh, is what a player sees.
extern "C" EMSCRIPTEN_KEEPALIVE void yellowIronMeasureFrames(int on) {
    app::measuring = on != 0;
    app::workMilliseconds.clear();
    app::periodMilliseconds.clear();
    app::lastStart = {};
}

// The page reads the C string after the call returns: it is kept, per process, until the next.
extern "C" EMSCRIPTEN_KEEPALIVE const char* yellowIronFrameTimes() {
    static std::string text;
    auto list = [](const std::vector<float>& v) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
        return out + "]";
    };
    text = "{\"work\":" + list(app::workMilliseconds) + ",\"period\":" + list(app::periodMilliseconds) + "}";
    return text.c_str();
}
