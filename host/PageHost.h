#pragma once
// The browser build's host: the page's script. Every request goes to
// window.yellowIronHost.request(NAME, ARG) (after its log line), and the page answers through
// the one exported function yellowIronAnswer(LINE), with LINE the pipe host's answer object
// {"answer": METHOD, "arg": TEXT} (host/README.md). A refused answer is logged and dropped;
// the function hands back why, or "" when it was taken.
#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace engine {
class World;
}

namespace game {

class PageHost final : public engine::Host {
public:
    // Answers go to the world given, which outlives the host.
    PageHost(engine::World& world, std::string receiver, std::vector<std::string> answerMethods);
    ~PageHost() override;

    void Call(const std::string& method, const std::string& argument) override;
    // One answer from the page: posted for the next frame, or refused with why.
    std::string Answer(const std::string& line);

    static PageHost* Current();

private:
    engine::World& world_;
    std::string receiver_;
    std::vector<std::string> methods_;
};

}  // namespace game
