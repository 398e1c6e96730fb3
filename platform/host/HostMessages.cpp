#include "HostMessages.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

HostMessages::HostMessages(World& world) : world_(world) { Rehook(); }

HostMessages::~HostMessages() { world_.RemoveSystem(system_); }

void HostMessages::Deliver() {
    std::vector<HostMessage> due;
    due.swap(pending_);
    // Messages posted while these run wait for the next frame.
    for (const HostMessage& m : due) {
        auto it = receivers_.find(m.receiver);
        if (it == receivers_.end() || !it->second.owner) {
            Log::Warning("host answer " + m.method + " for unknown receiver \"" + m.receiver + "\" dropped");
            continue;
        }
        auto handler = it->second.handler;  // the handler may unregister itself
        handler(m.method, m.text);
    }
}

// The delivery goes behind the stage's other steps on every post and registration, so a
// message posted during the host-answer stage (a pipe host pumping its lines) always waits for
// the next frame, whichever step was hooked first. System ids are never reused.
void HostMessages::Rehook() {
    world_.RemoveSystem(system_);
    system_ = world_.AddSystem(FrameStage::HostMessages, [this] { Deliver(); });
}

void HostMessages::AddReceiver(Component& receiver, Handler handler) {
    receivers_[receiver.sceneObject().name] = Receiver{Ref<Component>(receiver), std::move(handler)};
    Rehook();
}

void HostMessages::RemoveReceiver(const Component& receiver) {
    for (auto it = receivers_.begin(); it != receivers_.end(); ++it) {
        if (it->second.owner.Get() == &receiver) {
            receivers_.erase(it);
            return;
        }
    }
}

void HostMessages::Post(HostMessage message) {
    pending_.push_back(std::move(message));
    Rehook();
}

}  // namespace engine
