#include "PhysicsWorld.h"

#include <algorithm>

#include "PhysicsState.h"
#include "platform/core/SceneObject.h"

namespace engine {

uint64_t PhysicsWorld::KeyOf(const Collider& c) { return c.state_->serial; }

void PhysicsWorld::ForgetContacts(Collider& c) {
    for (auto& [key, contact] : contacts_.Forget(KeyOf(c))) {
        if (!key.trigger) continue;
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (!a || !b) continue;
        SendTrigger(ContactEvent::Exit, *a, *b);
        if ((a = contact.a.Get()) && (b = contact.b.Get())) SendTrigger(ContactEvent::Exit, *b, *a);
    }
}

void PhysicsWorld::CollectContacts() {
    // A wall or pile asleep and left alone: every manifold would be passed over as slept through,
    // so none is looked at (a sleeping pile of thousands has tens of thousands).
    const bool allAsleep = watched_.empty() && movingSeparate_ == 0 && contacts_.Quiet();
    contacts_.BeginRound();
    int count = allAsleep ? 0 : dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const BulletProxy* pa = ProxyOf(m->getBody0());
        const BulletProxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        bool trigger = pa->trigger || pb->trigger;
        using Kind = BulletProxy::Kind;
        // Solid contacts only count when something dynamic takes part.
        if (!trigger && pa->kind != Kind::Dynamic && pb->kind != Kind::Dynamic) continue;
        // Two sides asleep through the whole step: Bullet did not touch this manifold, so its
        // pairs are the ones kept from before. Triggers are read every step for their stays.
        if (!trigger && contacts_.SleptThrough(pa->sleep) && contacts_.SleptThrough(pb->sleep)) continue;
        // With one collider on each side every point names the same pair, and the proxies name it.
        if (!trigger && pa->soleKey != 0 && pb->soleKey != 0) {
            if (pa->soleKey == pb->soleKey) continue;
            const btManifoldPoint& pt = m->getContactPoint(0);
            bool swap = pb->soleKey < pa->soleKey;
            const BulletProxy& first = swap ? *pb : *pa;
            const BulletProxy& second = swap ? *pa : *pb;
            contacts_.Gather({first.soleKey, second.soleKey, false},
                             Contact{first.sole, second.sole, pt.getPositionWorldOnB(),
                                     swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB});
            continue;
        }
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (trigger && pt.getDistance() > 0.0f) continue;
            Collider* ca = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* cb = ColliderOf(m->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            uint64_t ka = KeyOf(*ca);
            uint64_t kb = KeyOf(*cb);
            bool swap = kb < ka;
            contacts_.Gather({swap ? kb : ka, swap ? ka : kb, trigger},
                             Contact{swap ? cb : ca, swap ? ca : cb, pt.getPositionWorldOnB(),
                                     swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB});
        }
    }
    contacts_.EndRound([](const Contact& c, int side) { return MarksOf(side == 0 ? c.a : c.b); });
}

// A kept pair's side: the collider's own object, or the body it is a part of while that body
// is in the world.
const SleepMarks* PhysicsWorld::MarksOf(const Ref<Collider>& side) {
    const Collider* c = side.Get();
    if (!c || !c->state_) return nullptr;
    const Collider::State& s = *c->state_;
    if (s.placement == Collider::State::Placement::Separate) return &s.proxy.sleep;
    if (s.placement == Collider::State::Placement::Compound && s.body && s.body->state_->inWorld) {
        return &s.body->state_->proxy.sleep;
    }
    return nullptr;
}

void PhysicsWorld::DeliverEvents() {
    contacts_.TakeEvents(delivering_);
    const uint64_t forgets = contacts_.Forgets();
    for (auto& e : delivering_) {
        // A callback may have switched off or destroyed one side since.
        if (e.kind != ContactEvent::Exit && contacts_.Forgets() != forgets && !contacts_.Holds(e.key)) continue;
        Collider* a = e.contact.a.Get();
        Collider* b = e.contact.b.Get();
        if (!a || !b) continue;
        if (e.kind == ContactEvent::CollisionEnter) {
            SendCollision(*a, *b, e.contact, true);
            if ((a = e.contact.a.Get()) && (b = e.contact.b.Get())) SendCollision(*b, *a, e.contact, false);
        } else {
            SendTrigger(e.kind, *a, *b);
            if ((a = e.contact.a.Get()) && (b = e.contact.b.Get())) SendTrigger(e.kind, *b, *a);
        }
    }
}

// Every component that may hear the hook about a collider's contacts: those on its own object
// and, when it is a part of a body further up, those on the body's object. They go on the end
// of listeners_, which nested deliveries share as a stack (a callback that switches a collider
// off sends its exits at once); the caller takes them from the returned index and cuts the
// list back to it.
size_t PhysicsWorld::GatherListeners(Collider& c, Component::ContactHook hook) {
    const size_t from = listeners_.size();
    auto add = [&](SceneObject& object) {
        for (auto& comp : object.Components()) {
            if (comp->MayHear(hook)) listeners_.emplace_back(comp.get());
        }
    };
    SceneObject& own = c.sceneObject();
    add(own);
    if (RigidBody* body = c.AttachedRigidBody(); body && &body->sceneObject() != &own) add(body->sceneObject());
    return from;
}

void PhysicsWorld::SendTrigger(ContactEvent kind, Collider& self, Collider& other) {
    const auto hook = kind == ContactEvent::Enter  ? Component::kTriggerEnterHook
                      : kind == ContactEvent::Stay ? Component::kTriggerStayHook
                                                   : Component::kTriggerExitHook;
    const size_t from = GatherListeners(self, hook);
    Ref<Collider> otherRef(&other);
    for (size_t i = from; i < listeners_.size(); ++i) {
        Component* comp = listeners_[i].Get();
        Collider* o = otherRef.Get();
        if (!o) break;
        if (!comp || !comp->IsActiveAndEnabled()) continue;
        if (kind == ContactEvent::Enter) comp->OnTriggerEnter(*o);
        else if (kind == ContactEvent::Stay) comp->OnTriggerStay(*o);
        else comp->OnTriggerExit(*o);
    }
    listeners_.resize(from);
}

void PhysicsWorld::SendCollision(Collider& self, Collider& other, const Contact& contact, bool selfIsA) {
    const size_t from = GatherListeners(self, Component::kCollisionEnterHook);
    if (from == listeners_.size()) return;  // nobody on this side listens
    Collision collision;
    collision.collider = &other;
    collision.rigidBody = other.AttachedRigidBody();
    collision.point = ToGlm(contact.point);
    collision.normal = ToGlm(selfIsA ? contact.normalOnB : -contact.normalOnB);
    auto velocityOf = [](RigidBody* body) {
        return body && body->state_ ? body->state_->velocityBeforeStep : glm::vec3(0.0f);
    };
    collision.relativeVelocity = velocityOf(collision.rigidBody) - velocityOf(self.AttachedRigidBody());
    Ref<Collider> otherRef(&other);
    for (size_t i = from; i < listeners_.size(); ++i) {
        Component* comp = listeners_[i].Get();
        if (!otherRef) break;
        if (comp && comp->IsActiveAndEnabled()) comp->OnCollisionEnter(collision);
    }
    listeners_.resize(from);
}

}  // namespace engine
