/*
 * The link's pointer never goes null: construction and a null install both put in a host that logs
 * the method name and drops the call.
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

}  // namespace

HostLink::HostLink() : host_(std::make_shared<NoHost>()) {}

void HostLink::Install(std::shared_ptr<Host> host) { host_ = host ? std::move(host) : std::make_shared<NoHost>(); }

}  // namespace engine
