#include "HostMessages.h"

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {

struct Receiver {
    Ref<Component> owner;
    HostMessages::Handler handler;
};

struct State {
    std::vector<HostMessage> pending;
    std::map<std::string, Receiver> receivers;
    World::SystemId system = 0;
};

State& Get() {
    static State state;
    return state;
}

void Deliver() {
    State& s = Get();
    std::vector<HostMessage> due;
    due.swap(s.pending);
    // Messages posted while these run wait for the next frame.
    for (const HostMessage& m : due) {
        auto it = s.receivers.find(m.receiver);
        if (it == s.receivers.end() || !it->second.owner) {
            Log::Warning("host answer " + m.method + " for unknown receiver \"" + m.receiver + "\" dropped");
            continue;
        }
        auto handler = it->second.handler;  // the handler may unregister itself
        handler(m.method, m.text);
    }
}

// World::Reset drops every system, so the delivery hook is put back on every use. System
// ids are never reused, so removing a hook that a reset already dropped does nothing.
void EnsureDelivery() {
    State& s = Get();
    World& world = World::Get();
    world.RemoveSystem(s.system);
    s.system = world.AddSystem(FrameStage::HostMessages, Deliver);
}

}  // namespace

void HostMessages::AddReceiver(Component& receiver, Handler handler) {
    Get().receivers[receiver.sceneObject().name] = Receiver{Ref<Component>(receiver), std::move(handler)};
    EnsureDelivery();
}

void HostMessages::RemoveReceiver(const Component& receiver) {
    auto& receivers = Get().receivers;
    for (auto it = receivers.begin(); it != receivers.end(); ++it) {
        if (it->second.owner.Get() == &receiver) {
            receivers.erase(it);
            return;
        }
    }
}

void HostMessages::Post(HostMessage message) {
    State& s = Get();
    s.pending.push_back(std::move(message));
    EnsureDelivery();
}

void HostMessages::Clear() {
    State& s = Get();
    s.pending.clear();
    s.receivers.clear();
}

}  // namespace engine
