/*
 * Carries requests out and answers in as lines of JSON, with the reading kept off the game's
 * thread. The reader thread only cuts the input into lines and queues them under mutex_. Pump, run
 * by the world once StartReading has added it, empties the queue, and HandleLine posts each answer
 * or has Error write back why not. Call writes its request at once.
 */
#include "PipeHost.h"

#include <poll.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "HostAnswer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"

namespace game {

namespace {

using nlohmann::json;

// Text from outside may be any bytes; bad UTF-8 is replaced rather than thrown on.
std::string Line(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

PipeHost::PipeHost(engine::World& world, std::string receiver, std::vector<std::string> answerMethods, std::ostream& out)
    : world_(world), receiver_(std::move(receiver)), methods_(std::move(answerMethods)), out_(out) {}

// The reader uses this object's members, so it must be joined before they go. Its poll wakes after
// at most 100 ms without input to look at stop_, which keeps the wait short.
PipeHost::~PipeHost() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    world_.RemoveSystem(system_);
}

void PipeHost::Call(const std::string& method, const std::string& argument) {
    out_ << Line({{"request", method}, {"arg", argument}}) << '\n';
    out_.flush();
}

void PipeHost::Error(const std::string& why, std::string_view line) {
    // The cut may fall inside a UTF-8 character; Line replaces the broken piece.
    std::string shown(line.substr(0, 200));
    engine::Log::Error("pipe host: " + why);
    out_ << Line({{"error", why}, {"line", shown}}) << '\n';
    out_.flush();
}

void PipeHost::HandleLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    ParsedAnswer parsed = ParseHostAnswer(line, receiver_, methods_, kMaxLine);
    if (!parsed.message) {
        Error(parsed.error, line);
        return;
    }
    world_.Part<engine::HostMessages>().Post(std::move(*parsed.message));
}

void PipeHost::StartReading(int fd) {
    system_ = world_.AddSystem(engine::FrameStage::HostMessages, [this] { Pump(); });
    reader_ = std::thread([this, fd] { Read(fd); });
}

void PipeHost::Pump() {
    std::deque<Incoming> due;
    {
        // The queue is swapped out under the lock and worked through after it, so parsing and
        // output do not hold up the reader.
        std::lock_guard lock(mutex_);
        due.swap(lines_);
    }
    for (const Incoming& in : due) {
        if (in.closed) {
            engine::Log::Warning("pipe host: the host closed the game's input; no more answers will come");
        } else if (in.tooLong) {
            Error("line longer than " + std::to_string(kMaxLine) + " bytes", in.text);
        } else {
            HandleLine(in.text);
        }
    }
}

void PipeHost::Read(int fd) {
    std::string line;
    bool tooLong = false;
    char buffer[65536];
    while (!stop_) {
        pollfd waiting{fd, POLLIN, 0};
        int ready = poll(&waiting, 1, 100);
        if (ready < 0) break;
        if (ready == 0) continue;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            std::lock_guard lock(mutex_);
            lines_.push_back({"", false, true});
            break;
        }
        // One read may bring part of a line or several lines, so line and tooLong carry over
        // between reads and only a newline queues an entry.
        for (ssize_t i = 0; i < n; ++i) {
            char c = buffer[i];
            if (c != '\n') {
                if (line.size() < kMaxLine) {
                    line += c;
                } else {
                    tooLong = true;
                }
                continue;
            }
            std::lock_guard lock(mutex_);
            // A line over the limit is dropped whole (its start kept for the error line).
            if (tooLong) line.resize(200);
            lines_.push_back({std::move(line), tooLong, false});
            // A moved-from string has no promised content, so it is emptied before the next line.
            line.clear();
            tooLong = false;
        }
    }
}

}  // namespace game
