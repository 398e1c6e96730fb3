#pragma once
// Pictures fetched over HTTP for adverts, off the frame: the transfer and the decoding run on
// a worker thread, and the result is handed to the main thread at the start of a later frame.
// Only http and https (redirects included), a time limit and a size limit; the body is decoded
// only as PNG or JPEG within the picture cap of SpriteDecode.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace engine {

class World;

struct DownloadLimits {
    long seconds = 10;                    // the whole transfer, connection included
    long long maxBytes = 4 * 1024 * 1024;  // the body
};

struct PictureResult {
    std::shared_ptr<Sprite> picture;  // null on failure
    std::string error;                // why, when it failed: "HTTP 404", a network error, "not a PNG or JPEG"
};

// A world's downloads: their results come at that world's frames. Dropped with the world, it
// waits for its running transfers (at most their time limit; the browser's cannot wait, and a
// fetch still out then answers into nothing).
class PictureDownload {
public:
    using Done = std::function<void(const PictureResult&)>;

    explicit PictureDownload(World& world);
    ~PictureDownload();
    PictureDownload(const PictureDownload&) = delete;
    PictureDownload& operator=(const PictureDownload&) = delete;

    // done runs once on the main thread (the host-answer step of a frame), also when the
    // transfer failed.
    void Start(const std::string& url, Done done, DownloadLimits limits = {});
    // Offline (fuzzing, a run that must not touch the network): every download fails at
    // its frame with the error "offline", without a transfer.
    void SetOffline(bool offline);
    // Transfers still running or waiting for their frame.
    int Pending() const;
    // Waits until every transfer has finished (tests, and the end of the run); their results
    // are still delivered at a frame.
    void WaitAll();

    // Inside of the download (the desktop's and the browser's differ).
    struct State;

private:
    void Deliver();

    World& world_;
    int system_ = 0;
    // Shared with the browser's fetches still out, which may answer after the world is gone.
    std::shared_ptr<State> state_;
};

}  // namespace engine
