#pragma once
// A host for tests: keeps every call in order and answers only when the test says so.
#include <string>
#include <vector>

#include "Host.h"
#include "HostMessages.h"

namespace engine {

class World;

struct HostCall {
    std::string method;
    std::string argument;
    bool operator==(const HostCall&) const = default;
};

class RecordingHost final : public Host {
public:
    // Its answers go to this world's queue.
    explicit RecordingHost(World& world) : world_(world) {}

    void Call(const std::string& method, const std::string& argument) override;

    const std::vector<HostCall>& Calls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<HostCall> CallsOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    // Queues an answer as the host would; it arrives at the start of the next frame.
    void Answer(const std::string& receiver, const std::string& method, const std::string& text);

private:
    World& world_;
    std::vector<HostCall> calls_;
};

}  // namespace engine
