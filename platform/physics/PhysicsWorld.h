#pragma once
// Inside platform/ only: the Bullet world behind the physics components. Game code uses
// Physics.h and the components; platform/terrain uses this for its heightfield collider.
//
// Each physics step (World's PhysicsStep stage, after every PhysicsUpdate):
//   1. structural changes queued since the last step are applied (new, changed, switched
//      colliders and bodies — they are never built or torn down during a step),
//   2. static colliders, kinematic bodies and moved dynamic bodies take their transforms,
//   3. queued forces and the wheels' suspension and tyre forces are applied,
//   4. Bullet advances one fixed step of Time::kPhysicsStep (the world is locked),
//   5. dynamic bodies write their poses back to their transforms,
//   6. trigger enter/stay/exit and collision enter, gathered from Bullet's contacts, are
//      handed to the components of both objects (and of the bodies they belong to).
//
// The work is split by job: PhysicsWorld.cpp (the world, the step, queries' preparation),
// PhysicsRegistration.cpp (components coming and going, bodies and compounds built),
// PhysicsSync.cpp (transforms in and out, queued forces, sleep), WheelModel.cpp (suspension
// and tyres), ContactEvents.cpp (contacts into ContactCache.h, events to the components).
// The Bullet side of each component is in PhysicsState.h, private to this folder.
//
// What keeps the steps cheap: when no transform anywhere changed since the last step (and that
// step wrote none back) nothing is synced; otherwise a body or collider whose transform chain
// has not changed (Transform::ChainStamp) is not read again. After the step only the bodies
// Bullet moved (reported through their motion states) and those not yet settled asleep are
// looked at; forces go through a queue of the bodies that have them. A layer change is told
// by the object (OnLayerChanged). The solid contacts of two sleeping sides are kept as they
// were instead of being gathered afresh (Bullet leaves them alone too), and a step in which
// nothing is awake looks at no manifold. Bullet's bodies live side by side in slabs (Bullet
// walks them all every step), and events go only to components that override the hook. Bodies
// that switch kind find their pairs together in the next step, and the solver's pools and the
// contact table take room for the bodies' contacts as the bodies come, not in the step that
// first needs it (a wall freed at once).
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "Collider.h"
#include "Collision.h"
#include "ContactCache.h"
#include "Physics.h"
#include "RigidBody.h"
#include "Joint.h"
#include "WheelCollider.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

struct BulletProxy;
class BodySlabs;
class RoomySolver;

// A part of the world (World::Part<PhysicsWorld>()): each world steps its own Bullet world.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& owner);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider& c);
    void Unregister(Collider& c, bool quiet = false);
    void MarkDirty(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b, bool quiet = false);
    // Its parts or place changed: the body is built again at the next flush.
    void MarkDirty(RigidBody& b);
    // Only its mass, kind, drag or gravity changed: switched in place at the next flush.
    void MarkSettingsDirty(RigidBody& b);
    // The body may change without Bullet saying so (woken, pushed, stopped): it is looked at
    // after the steps until it has settled asleep again.
    void Watch(RigidBody& b);
    // Forces or impulses wait on it for the next step.
    void QueueForces(RigidBody& b);
    void Register(WheelCollider& w);
    void Unregister(WheelCollider& w, bool quiet = false);
    void Register(Joint& j);
    void Unregister(Joint& j);
    // Ends every contact of the collider now (trigger exit to both sides).
    void ForgetContacts(Collider& c);

    // Structural changes are applied and bounds brought up to date before a query.
    void PrepareForQuery();
    btDiscreteDynamicsWorld& Bullet() { return *world_; }
    const BulletProxy* ProxyOf(const btCollisionObject* o) const;
    // The collider behind a Bullet object; childIndex picks the part of a compound.
    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
    RigidBody* LiveBodyFor(const SceneObject& object) const;
    // Wakes every dynamic body whose bounds meet the box (world space) and drops its
    // cached contacts with the ground collider, which has changed shape under it.
    void WakeBodiesOn(Collider& ground, const glm::vec3& min, const glm::vec3& max);

    // One physics step, as the PhysicsStep stage runs it (benchmarks call it directly).
    void Step();

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    uint32_t layerMatrix[Physics::kLayerCount];
    bool LayersCollide(int a, int b) const;

private:
    void CreateBulletWorld();
    void EnsureSystem();
    void ReleaseSystemIfEmpty(bool quiet);
    void Flush();
    void ReserveRoom();
    void Place(Collider& c);
    void Unplace(Collider& c);
    void RemoveFromCompound(Collider& c);
    void RebuildBody(RigidBody& b);
    void ApplySettings(RigidBody& b, const glm::vec3& velocity, const glm::vec3& angular);
    void SyncBody(RigidBody& b);
    void SyncSeparate(Collider& c);
    void ReadVelocity(RigidBody& b);
    void ApplyQueuedForces(RigidBody& b);
    bool Settled(const RigidBody& b) const;
    void StepWheels();
    // Joints take hold of the bodies built by the flush; a leaving body drops its joints first.
    void SyncJoints();
    void DetachJoints(btRigidBody& body);
    btRigidBody* BulletBodyOf(RigidBody* b) const;
    bool WriteBack(RigidBody& b);  // true when it moved the transform
    void NoteActivity(RigidBody& b);
    void Disturb(Collider& c);
    void Disturb(RigidBody& b);
    void CollectContacts();
    void DeliverEvents();

    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        btVector3 point;
        btVector3 normalOnB;  // points from b towards a
    };
    static uint64_t KeyOf(const Collider& c);
    size_t GatherListeners(Collider& c, Component::ContactHook hook);
    void SendTrigger(ContactEvent kind, Collider& self, Collider& other);
    void SendCollision(Collider& self, Collider& other, const Contact& contact, bool selfIsA);
    // A side's sleep marks as they stand, or null when it is gone or out of the world.
    static const SleepMarks* MarksOf(const Ref<Collider>& side);

    World& owner_;
    // Before the Bullet world: its bodies go back to the slabs when their components go.
    std::unique_ptr<BodySlabs> slabs_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<RoomySolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btEmptyShape emptyShape_;

    std::vector<Collider*> colliders_;
    std::vector<Collider*> separate_;  // those placed as objects of their own, in registration order
    int movingSeparate_ = 0;           // of them, those that move (never asleep)
    std::vector<RigidBody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Joint*> joints_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<RigidBody*> dirtyBodies_;
    // Bodies looked at after a step: those Bullet moved (through their motion state) and those
    // not yet settled asleep. A body asleep and settled costs a step nothing.
    std::vector<RigidBody*> watched_;
    std::vector<RigidBody*> forced_;  // with forces queued
    // The newest transform stamp when the last step ended, 0 when bodies were written back:
    // while it holds, nothing in the world moved and nothing needs syncing.
    uint64_t quietStamp_ = 0;
    bool flushed_ = false;  // the last flush changed something

    ContactCache<Contact> contacts_;  // as of the last step
    std::vector<ContactCache<Contact>::Event> delivering_;  // the last step's events
    std::vector<Ref<Component>> listeners_;  // of the deliveries under way, innermost last
    glm::vec3 appliedGravity_{0.0f};

    World::SystemId systemId_ = 0;
    bool locked_ = false;
    bool boundsStale_ = false;
    bool used_ = false;
    bool pairsDeferred_ = false;  // bodies switched kind: their pairs are found in the next step
    uint64_t nextSerial_ = 0;
};

}  // namespace engine
