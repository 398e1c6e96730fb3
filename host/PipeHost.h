#pragma once
// A host in another process, over the game's standard input and output, one JSON object a
// line (see host/README.md):
//   out: {"request": NAME, "arg": TEXT}     every request the game sends
//   in:  {"answer": METHOD, "arg": TEXT}    an answer to the bridge's receiver
//   out: {"error": WHY, "line": LINE}       for a line that is not such an answer
// Only the receiver's answer methods can be called. Lines are read on a worker thread and
// handled on the main thread at the start of a frame, like any host answer.
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "HostAnswer.h"
#include "platform/host/Host.h"

namespace engine {
class World;
}

namespace game {

class PipeHost final : public engine::Host {
public:
    static constexpr size_t kMaxLine = kMaxAnswerBytes;

    // Answers go to the world given, which outlives the host.
    PipeHost(engine::World& world, std::string receiver, std::vector<std::string> answerMethods, std::ostream& out);
    ~PipeHost() override;

    void Call(const std::string& method, const std::string& argument) override;

    // One line from the other process: posts the answer, or writes an error line.
    void HandleLine(std::string_view line);

    // Reads lines from the file descriptor (0: standard input) until it closes or this host
    // is destroyed; they are handled at the start of the following frames.
    void StartReading(int fd = 0);

private:
    void Read(int fd);
    void Pump();
    void Error(const std::string& why, std::string_view line);

    engine::World& world_;
    std::string receiver_;
    std::vector<std::string> methods_;
    std::ostream& out_;
    std::mutex mutex_;
    struct Incoming {
        std::string text;
        bool tooLong = false;
        bool closed = false;  // the other process closed its end
    };
    std::deque<Incoming> lines_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
    int system_ = 0;
};

}  // namespace game
