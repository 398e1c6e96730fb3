/*
 * Passes a component's requests on to the world of its owner, with the component itself as the
 * key, and records which hooks turned out not to be overridden. The calls that go through owner_
 * need the component to be attached first; the destructor and IsActiveAndEnabled() test for that
 * themselves.
 */
#include "Component.h"

#include "World.h"

namespace engine {

Component::~Component() {
    if (owner_) owner_->world().Forget(*this);
}

void Component::Update() { unusedHooks_ |= World::kUpdateHook; }
void Component::PhysicsUpdate() { unusedHooks_ |= World::kPhysicsHook; }
void Component::LateUpdate() { unusedHooks_ |= World::kLateHook; }
// The bits add up: with none of the three trigger hooks overridden the mask reaches 1 | 2 | 4 = 7,
// and MayHear(kCollisionEnterHook) is still true.
void Component::OnTriggerEnter(Collider&) { unheardContacts_ |= kTriggerEnterHook; }
void Component::OnTriggerStay(Collider&) { unheardContacts_ |= kTriggerStayHook; }
void Component::OnTriggerExit(Collider&) { unheardContacts_ |= kTriggerExitHook; }
void Component::OnCollisionEnter(const Collision&) { unheardContacts_ |= kCollisionEnterHook; }

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

const std::string& Component::Name() const { return owner_->name; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is kept even when the object is outside the world, destroyed or inactive; the world
    // is told only when the component's running state really changes.
    if (!owner_->inWorld_ || owner_->IsDestroyed() || !owner_->ActiveInHierarchy()) return;
    if (on) {
        owner_->world().Wake(*this);
    } else {
        owner_->world().PutToSleep(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
}

void Component::StartSequence(Task task) { owner_->world().StartSequence(*this, std::move(task)); }
void Component::StopAllSequences() { owner_->world().StopSequences(*this); }
void Component::Invoke(std::function<void()> fn, float seconds) {
    owner_->world().Invoke(*this, std::move(fn), seconds, false);
}
void Component::InvokeRealtime(std::function<void()> fn, float seconds) {
    owner_->world().Invoke(*this, std::move(fn), seconds, true);
}
void Component::CancelInvokes() { owner_->world().CancelInvokes(*this); }

}  // namespace engine
