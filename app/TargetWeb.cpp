// The browser build: the page's file system holds the assets (packed with the game) and the
// progress (an IndexedDB-backed folder the page mounts and loads before main); the page's
// script is the host; the browser's animation frame runs the frames.
#include <emscripten.h>

#include <chrono>
#include <vector>

#include "Target.h"
#include "bridge/ClientIdeMessage.h"
#include "content/Scenes.h"
#include "host/PageHost.h"
#include "platform/core/Assets.h"
#include "platform/render/Gl.h"
#include "platform/store/BrowserStore.h"

namespace app {

namespace {

std::function<bool()> frameToRun;
bool measuring = false;
std::vector<float> frameMilliseconds;

void Step() {
    static bool first = true;
    auto start = std::chrono::steady_clock::now();
    const bool goOn = frameToRun();
    if (first) {
        first = false;
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
    // Measured frames wait for the drawing to be done, as the desktop benchmark does.
    if (measuring) {
        glFinish();
        frameMilliseconds.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

void PrepareTarget() { engine::Assets::SetRoot("/assets"); }

std::unique_ptr<engine::KeyValueStore> OpenProgressStore() {
    return std::make_unique<engine::BrowserStore>(engine::SqliteStore::DefaultPath());
}

const char* OuterHostName() { return "page"; }

std::optional<OuterHost> OpenOuterHost(const Options& options) {
    if (options.host != OuterHostName()) return std::nullopt;
    return OuterHost{std::make_shared<game::PageHost>(content::kBridgeReceiverName, game::ClientIdeMessage::AnswerMethods()),
                     {}, false};
}

void RunFrames(std::function<bool()> frame) {
    frameToRun = std::move(frame);
    // 0: at the browser's animation frame. True: main stops here and its locals stay, since
    // the loop goes on using them.
    emscripten_set_main_loop(Step, 0, true);
}

}  // namespace app

// Frame times for the page's measurements: Start clears and begins (each frame then waits for
// its drawing), Take hands back the milliseconds of the frames since, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE void yellowIronMeasureFrames(int on) {
    app::measuring = on != 0;
    app::frameMilliseconds.clear();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* yellowIronFrameTimes() {
    static std::string text;
    text = "[";
    for (size_t i = 0; i < app::frameMilliseconds.size(); ++i) {
        text += (i ? "," : "") + std::to_string(app::frameMilliseconds[i]);
    }
    text += "]";
    return text.c_str();
}
