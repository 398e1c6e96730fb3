#pragma once
// The queue of the host's answers. A host posts (receiver object name, method, text) on the
// main thread at any time; the messages are delivered in posting order at the start of the
// next frame, to the receiver registered under that object name. A host whose answers come
// from another thread hands them to the main thread before posting.
#include <functional>
#include <string>

namespace engine {

class Component;

struct HostMessage {
    std::string receiver;  // the name of the receiving scene object
    std::string method;
    std::string text;
};

class HostMessages {
public:
    using Handler = std::function<void(const std::string& method, const std::string& text)>;

    // Registers the component as the receiver for its object's current name; a later
    // registration under the same name replaces it. A destroyed receiver receives nothing.
    static void AddReceiver(Component& receiver, Handler handler);
    static void RemoveReceiver(const Component& receiver);

    static void Post(HostMessage message);
    // Drops pending messages and receivers (a fresh start for tests).
    static void Clear();
};

}  // namespace engine
