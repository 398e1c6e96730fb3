/*
 * Calls pile up in arrival order until cleared, and nothing replies by itself; Answer posts to the
 * world's own message queue, so a receiver runs only when that queue is delivered.
 */
#include "RecordingHost.h"

#include "platform/core/World.h"

namespace engine {

void RecordingHost::Call(const std::string& method, const std::string& argument) {
    calls_.push_back({method, argument});
}

std::vector<HostCall> RecordingHost::CallsOf(const std::string& method) const {
    std::vector<HostCall> out;
    for (const HostCall& c : calls_) {
        if (c.method == method) out.push_back(c);
    }
    return out;
}

void RecordingHost::Answer(const std::string& receiver, const std::string& method, const std::string& text) {
    world_.Part<HostMessages>().Post({receiver, method, text});
}

}  // namespace engine
