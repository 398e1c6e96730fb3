/*
 * Holds the one shared host in a function-local static, which starts out as a host that logs and
 * drops calls.
 */
#include "Host.h"

#include "platform/core/Log.h"

namespace engine {

namespace {

class NoHost final : public Host {
public:
    void Call(const std::string& method, const std::string&) override {
        Log::Warning("no host installed: call " + method + " dropped");
    }
};

std::shared_ptr<Host>& Installed() {
    static std::shared_ptr<Host> host = std::make_shared<NoHost>();
    return host;
}

}  // namespace

// Install may destroy the old host, so don't keep this reference across it.
Host& Host::Current() { return *Installed(); }

void Host::Install(std::shared_ptr<Host> host) {
    Installed() = host ? std::move(host) : std::make_shared<NoHost>();
}

}  // namespace engine
