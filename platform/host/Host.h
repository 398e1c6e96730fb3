#pragma once
// The call into the host application (the phone activity, or a stand-in on the desktop):
// one method name and one text argument. Answers never come back from the call itself;
// the host posts them to HostMessages and they are delivered at the start of a frame.
#include <memory>
#include <string>

namespace engine {

class Host {
public:
    virtual ~Host() = default;
    virtual void Call(const std::string& method, const std::string& argument) = 0;

    // The host the game is talking to. Until one is installed, calls are dropped with a
    // warning, so code that runs before the app chose its host still works.
    static Host& Current();
    // Replaces the current host; null puts the dropping one back.
    static void Install(std::shared_ptr<Host> host);
};

}  // namespace engine
