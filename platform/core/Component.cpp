#include "Component.h"

#include "World.h"

namespace engine {

Component::~Component() { World::Get().Forget(*this); }

void Component::Update() { unusedHooks_ |= World::kUpdateHook; }
void Component::PhysicsUpdate() { unusedHooks_ |= World::kPhysicsHook; }
void Component::LateUpdate() { unusedHooks_ |= World::kLateHook; }
void Component::OnTriggerEnter(Collider&) { unheardContacts_ |= kTriggerEnterHook; }
void Component::OnTriggerStay(Collider&) { unheardContacts_ |= kTriggerStayHook; }
void Component::OnTriggerExit(Collider&) { unheardContacts_ |= kTriggerExitHook; }
void Component::OnCollisionEnter(const Collision&) { unheardContacts_ |= kCollisionEnterHook; }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::Name() const { return owner_->name; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_->inWorld_ || owner_->IsDestroyed() || !owner_->ActiveInHierarchy()) return;
    if (on) {
        World::Get().Wake(*this);
    } else {
        World::Get().PutToSleep(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
}

void Component::StartSequence(Task task) { World::Get().StartSequence(*this, std::move(task)); }
void Component::StopAllSequences() { World::Get().StopSequences(*this); }
void Component::Invoke(std::function<void()> fn, float seconds) {
    World::Get().Invoke(*this, std::move(fn), seconds, false);
}
void Component::InvokeRealtime(std::function<void()> fn, float seconds) {
    World::Get().Invoke(*this, std::move(fn), seconds, true);
}
void Component::CancelInvokes() { World::Get().CancelInvokes(*this); }

}  // namespace engine
