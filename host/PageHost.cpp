#include "PageHost.h"

#include <emscripten.h>

#include "HostAnswer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace game {

namespace {

// The page's host of this process: the page answers through one exported function that knows
// no world, so the host the app installed is the one that takes the answer.
PageHost* current = nullptr;

// A page without a host (opened from a file, say) loses the requests, not the game.
EM_JS(void, SendToPage, (const char* method, const char* argument), {
    const host = typeof window !== "undefined" ? window.yellowIronHost : undefined;
    if (!host || typeof host.request !== "function") {
        console.warn("yellow iron: no window.yellowIronHost to take " + UTF8ToString(method));
        return;
    }
    try {
        host.request(UTF8ToString(method), UTF8ToString(argument));
    } catch (e) {
        console.error("yellow iron: the page's host failed on " + UTF8ToString(method), e);
    }
});

}  // namespace

PageHost::PageHost(engine::World& world, std::string receiver, std::vector<std::string> answerMethods)
    : world_(world), receiver_(std::move(receiver)), methods_(std::move(answerMethods)) {
    current = this;
}

PageHost::~PageHost() {
    if (current == this) current = nullptr;
}

PageHost* PageHost::Current() { return current; }

void PageHost::Call(const std::string& method, const std::string& argument) { SendToPage(method.c_str(), argument.c_str()); }

std::string PageHost::Answer(const std::string& line) {
    ParsedAnswer parsed = ParseHostAnswer(line, receiver_, methods_, kMaxAnswerBytes);
    if (!parsed.message) {
        engine::Log::Error("page host: " + parsed.error + ": " + line.substr(0, 200));
        return parsed.error;
    }
    world_.Part<engine::HostMessages>().Post(std::move(*parsed.message));
    return "";
}

}  // namespace game

// The page's way in (exported by the link; the page wraps it as window.yellowIronAnswer).
// The page reads the C string after the call returns: it is kept, per process, until the next.
extern "C" EMSCRIPTEN_KEEPALIVE const char* yellowIronAnswer(const char* line) {
    static std::string why;
    game::PageHost* host = game::PageHost::Current();
    why = host ? host->Answer(line ? line : "") : "the game has no page host";
    return why.c_str();
}
