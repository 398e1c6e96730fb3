#pragma once
// The call into the host application (the phone activity, or a stand-in on the desktop):
// one method name and one text argument. Answers never come back from the call itself;
// the host posts them to its world's HostMessages and they are delivered at the start of a frame.
#include <memory>
#include <string>

namespace engine {

class Host {
public:
    virtual ~Host() = default;
    virtual void Call(const std::string& method, const std::string& argument) = 0;
};

// A world's line to its host: world.Part<HostLink>().Current().Call(...). Until a host is
// installed, calls are dropped with a warning, so code that runs before the app chose its host
// still works.
class HostLink {
public:
    HostLink();

    Host& Current() { return *host_; }
    // Replaces the host; null puts the dropping one back.
    void Install(std::shared_ptr<Host> host);

private:
    std::shared_ptr<Host> host_;
};

}  // namespace engine
