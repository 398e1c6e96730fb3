#pragma once
// A world's queue of its host's answers. A host posts (receiver object name, method, text) on
// the main thread at any time; the messages are delivered in posting order at the start of the
// world's next frame, to the receiver registered under that object name. A host whose answers
// come from another thread hands them to the main thread before posting.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Component;
class World;

struct HostMessage {
    std::string receiver;  // the name of the receiving scene object
    std::string method;
    std::string text;
};

class HostMessages {
public:
    using Handler = std::function<void(const std::string& method, const std::string& text)>;

    explicit HostMessages(World& world);
    ~HostMessages();
    HostMessages(const HostMessages&) = delete;
    HostMessages& operator=(const HostMessages&) = delete;

    // Registers the component as the receiver for its object's current name; a later
    // registration under the same name replaces it. A destroyed receiver receives nothing.
    void AddReceiver(Component& receiver, Handler handler);
    void RemoveReceiver(const Component& receiver);

    void Post(HostMessage message);

private:
    struct Receiver {
        Ref<Component> owner;
        Handler handler;
    };

    void Deliver();
    void Rehook();

    World& world_;
    std::vector<HostMessage> pending_;
    std::map<std::string, Receiver> receivers_;
    int system_ = 0;
};

}  // namespace engine
