/*
 * Runs each download on its own thread and hands the results back at the world's frames. Start
 * registers the delivery step and launches a worker; the worker fetches and decodes without the
 * lock, then files its result under the mutex. Deliver later joins the workers that are over,
 * takes the filed results and calls their callbacks. An offline download skips the worker but
 * takes the same way back.
 */
#include "PictureDownload.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "DownloadShared.h"
#include "platform/core/World.h"

namespace engine {

namespace {

struct Finished {
    PictureDownload::Done done;
    PictureResult result;
};

// over is set under State's mutex as the worker hands in its result, so a join after seeing it
// waits only for the thread to exit.
struct Worker {
    std::thread thread;
    bool over = false;
};

}  // namespace

// Shared between the main thread and the workers: finished, running, offline and each worker's
// over are read and written under mutex.
struct PictureDownload::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Worker> workers;
    std::vector<Finished> finished;
    int running = 0;
    bool offline = false;

    void JoinOver() {
        std::list<Worker> over;
        {
            std::lock_guard lock(mutex);
            for (auto it = workers.begin(); it != workers.end();) {
                if (it->over) {
                    auto next = std::next(it);
                    // Splicing moves the list node, not the Worker, so the reference its thread
                    // holds stays valid. The next position is taken first because the spliced
                    // iterator now belongs to the other list.
                    over.splice(over.end(), workers, it);
                    it = next;
                } else {
                    ++it;
                }
            }
        }
        for (Worker& w : over) w.thread.join();
    }
};

PictureDownload::PictureDownload(World& world) : world_(world), state_(std::make_shared<State>()) {}

PictureDownload::~PictureDownload() {
    // The world ends (or the process): let the transfers run out their time limit.
    for (Worker& w : state_->workers) {
        // Joined without holding the mutex, which a running worker still needs to file its result.
        if (w.thread.joinable()) w.thread.join();
    }
    world_.RemoveSystem(system_);
}

void PictureDownload::Deliver() {
    State& s = *state_;
    s.JoinOver();
    std::vector<Finished> due;
    {
        std::lock_guard lock(s.mutex);
        // Callbacks run after the lock is released, since one may call Start or Pending, which
        // take the same non-recursive mutex. Results filed meanwhile wait for the next delivery.
        due.swap(s.finished);
    }
    for (Finished& f : due) {
        if (f.done) f.done(f.result);
    }
}

namespace {

struct Body {
    std::vector<unsigned char> bytes;
    long long limit = 0;
    bool tooBig = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t n = size * count;
    // Tested before appending, so bytes never grows past the limit, even when the server announces
    // no size.
    if (static_cast<long long>(body->bytes.size() + n) > body->limit) {
        body->tooBig = true;
        return 0;  // aborts the transfer
    }
    body->bytes.insert(body->bytes.end(), data, data + n);
    return n;
}

PictureResult Fetch(const std::string& url, DownloadLimits limits) {
    if (!net::AllowedScheme(url)) return {nullptr, net::RefusedScheme(url)};
    CURL* curl = curl_easy_init();
    if (!curl) return {nullptr, "the network library could not start"};
    Body body;
    body.limit = limits.maxBytes;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The scheme check above sees only the first address; this holds redirects to the same two
    // schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.seconds);
    // Connecting gets at most 5 seconds of the whole: a limit of 10 gives 5, a limit of 3 gives 3.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(limits.seconds, 5L));
    // Keeps libcurl from using signals for its timeouts, which does not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Comes before the general error check, because a transfer that Collect aborts would otherwise
    // be reported as a write error.
    if (body.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        return {nullptr, "the picture is larger than " + std::to_string(limits.maxBytes) + " bytes"};
    }
    if (code != CURLE_OK) return {nullptr, message[0] ? std::string(message) : curl_easy_strerror(code)};
    // libcurl counts an answered 404 as a successful transfer, so the status is checked before the
    // body is decoded.
    if (status >= 400) return {nullptr, "HTTP " + std::to_string(status)};
    return net::Decoded(body.bytes);
}

}  // namespace

void PictureDownload::Start(const std::string& url, Done done, DownloadLimits limits) {
    // libcurl's set-up is the process's, once, whichever world downloads first.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    State& s = *state_;
    net::DeliverEachFrame(world_, system_, [this] { Deliver(); });
    // Held until the thread object is stored, so the worker cannot mark itself over before there
    // is a thread to join.
    std::lock_guard lock(s.mutex);
    if (s.offline) {
        // Filed rather than called here, so done never runs inside Start.
        s.finished.push_back({std::move(done), PictureResult{nullptr, "offline"}});
        return;
    }
    ++s.running;
    Worker& worker = s.workers.emplace_back();
    // The worker reference stays good because list elements do not move; url is copied, as the
    // caller's string may be gone before the fetch ends.
    worker.thread = std::thread([&s, &worker, url, limits, done = std::move(done)]() mutable {
        PictureResult result = Fetch(url, limits);
        std::lock_guard lock(s.mutex);
        s.finished.push_back({std::move(done), std::move(result)});
        worker.over = true;
        // Changes under the same lock as the push to finished, so Pending never misses a download
        // between the two.
        --s.running;
        s.changed.notify_all();
    });
}

void PictureDownload::SetOffline(bool offline) {
    State& s = *state_;
    std::lock_guard lock(s.mutex);
    // Affects later calls of Start; transfers already running carry on.
    s.offline = offline;
}

int PictureDownload::Pending() const {
    State& s = *state_;
    std::lock_guard lock(s.mutex);
    return s.running + static_cast<int>(s.finished.size());
}

void PictureDownload::WaitAll() {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return s.running == 0; });
}

}  // namespace engine
