// The browser build's downloads: the page's fetch (emscripten_fetch), whose answers come on
// the page's event loop between frames; they are handed on at the host-answer step of the next
// frame, as on the desktop. The browser follows redirects itself; a picture from another site
// arrives only when that site allows it (CORS).
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "DownloadShared.h"

namespace engine {

namespace {

struct Finished {
    PictureDownload::Done done;
    PictureResult result;
};

}  // namespace

struct PictureDownload::State {
    std::vector<Finished> finished;
    int running = 0;
    bool offline = false;
};

namespace {

// One fetch on the page: its answer goes to the state of the world that started it, kept
// while the fetch is out (a page cannot wait for it when that world ends).
struct Transfer {
    PictureDownload::Done done;
    long long maxBytes = 0;
    std::shared_ptr<PictureDownload::State> state;
};

PictureResult Result(const emscripten_fetch_t& fetch, long long maxBytes) {
    if (fetch.status == 0) return {nullptr, "no answer (network error, time limit or a site that does not share it)"};
    if (fetch.status >= 400) return {nullptr, "HTTP " + std::to_string(fetch.status)};
    if (static_cast<long long>(fetch.numBytes) > maxBytes) return {nullptr, "the picture is larger than the limit"};
    const auto* bytes = reinterpret_cast<const unsigned char*>(fetch.data);
    return net::Decoded(std::vector<unsigned char>(bytes, bytes + fetch.numBytes));
}

void Over(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    PictureDownload::State& s = *transfer->state;
    s.finished.push_back({std::move(transfer->done), Result(*fetch, transfer->maxBytes)});
    --s.running;
    delete transfer;
    emscripten_fetch_close(fetch);
}

}  // namespace

PictureDownload::PictureDownload(World& world) : world_(world), state_(std::make_shared<State>()) {}

PictureDownload::~PictureDownload() { world_.RemoveSystem(system_); }

void PictureDownload::Deliver() {
    std::vector<Finished> due;
    due.swap(state_->finished);
    for (Finished& f : due) {
        if (f.done) f.done(f.result);
    }
}

void PictureDownload::Start(const std::string& url, Done done, DownloadLimits limits) {
    State& s = *state_;
    net::DeliverEachFrame(world_, system_, [this] { Deliver(); });
    if (s.offline) {
        s.finished.push_back({std::move(done), PictureResult{nullptr, "offline"}});
        return;
    }
    if (!net::AllowedScheme(url)) {
        s.finished.push_back({std::move(done), PictureResult{nullptr, net::RefusedScheme(url)}});
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, limits.seconds) * 1000);
    attr.userData = new Transfer{std::move(done), limits.maxBytes, state_};
    attr.onsuccess = Over;
    attr.onerror = Over;
    ++s.running;
    emscripten_fetch(&attr, url.c_str());
}

void PictureDownload::SetOffline(bool offline) { state_->offline = offline; }

int PictureDownload::Pending() const {
    const State& s = *state_;
    return s.running + static_cast<int>(s.finished.size());
}

// The page cannot wait: its answers come only once this returns to the browser.
void PictureDownload::WaitAll() {}

}  // namespace engine
