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
// What keeps the steps cheap: a body or collider whose transform chain has not changed
// (Transform::ChainStamp) is not read again, and the solid contacts of two sleeping sides
// are kept as they were instead of being gathered afresh (Bullet leaves them alone too).
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Collider.h"
#include "Collision.h"
#include "Physics.h"
#include "RigidBody.h"
#include "WheelCollider.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// What every Bullet object we add points back to.
struct BulletProxy {
    enum class Kind { Static, Moving, Dynamic };  // Moving: kinematic bodies, attached triggers, characters
    Kind kind = Kind::Static;
    bool trigger = false;
    int layer = 0;
    Collider* collider = nullptr;  // set for objects of their own
    RigidBody* body = nullptr;     // the body it belongs to, if any
    // Asleep when contacts were last gathered, and the time before: a solid pair asleep at
    // both has been left alone by Bullet for a whole step.
    bool asleep = false;
    bool asleepBefore = false;
    uint64_t disturbedAt = 0;  // the contact round from which it was last moved, re-added or taken out
};

struct Collider::State {
    enum class Placement { None, Compound, Separate };
    bool registered = false;
    bool dirty = false;
    bool shapeDirty = true;
    // Names the collider in contact pairs: handed out in registration order, so the order of
    // events repeats from run to run whichever handle slots the objects got.
    uint64_t serial = 0;
    Placement placement = Placement::None;
    RigidBody* body = nullptr;  // the compound's body, or the body a separate trigger rides on
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // Separate only
    BulletProxy proxy;
    glm::vec3 scale{1.0f};  // the Bullet scaling last applied
    // Pose last given to Bullet (Separate: world; Compound: relative to the body's object).
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t syncedStamp = 0;  // the transform chain's stamp when last synced (0: check it)
};

struct RigidBody::State {
    // The fields every step reads come first.
    bool registered = false;
    bool dirty = false;
    bool inWorld = false;
    bool ownParts = false;      // every part is on the body's own object
    bool velocityHeld = false;  // velocityBeforeStep is still the velocity: slept untouched since read
    uint64_t syncedStamp = 0;   // of the object's chain and its parts' chains up to it (0: check it)
    std::unique_ptr<btRigidBody> body;
    BulletProxy proxy;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;  // parallel to the compound's children
    // The object's pose as last synced or written back, to notice moves by the game.
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBeforeStep{0.0f};
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider& c);
    void Unregister(Collider& c, bool quiet = false);
    void MarkDirty(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b, bool quiet = false);
    void MarkDirty(RigidBody& b);
    void Register(WheelCollider& w);
    void Unregister(WheelCollider& w, bool quiet = false);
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
    PhysicsWorld();
    void CreateBulletWorld();
    void EnsureSystem();
    void ReleaseSystemIfEmpty(bool quiet);
    void Flush();
    void Place(Collider& c);
    void Unplace(Collider& c);
    void RemoveFromCompound(Collider& c);
    void RebuildBody(RigidBody& b);
    void SyncBody(RigidBody& b);
    void SyncSeparate(Collider& c);
    void ApplyQueuedForces(RigidBody& b);
    void StepWheels();
    void WriteBack(RigidBody& b);
    void NoteActivity(RigidBody& b);
    void Disturb(Collider& c);
    void Disturb(RigidBody& b);
    void CollectContacts();
    void DeliverEvents();

    struct PairKey {
        uint64_t a;
        uint64_t b;
        bool trigger;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.a * 0x9e3779b97f4a7c15ull ^ k.b) ^ static_cast<size_t>(k.trigger);
        }
    };
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        btVector3 point;
        btVector3 normalOnB;  // points from b towards a
    };
    struct Touch {
        Contact contact;
        uint64_t seen;  // the contact round that last gathered it
    };
    static uint64_t KeyOf(const Collider& c);
    void SendTrigger(int kind, Collider& self, Collider& other);
    void SendCollision(Collider& self, Collider& other, const Contact& contact, bool selfIsA);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btEmptyShape emptyShape_;

    std::vector<Collider*> colliders_;
    std::vector<Collider*> separate_;  // those placed as objects of their own, in registration order
    std::vector<RigidBody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<RigidBody*> dirtyBodies_;

    // As of the last step. Solid pairs of two sleeping sides stay without being gathered again.
    bool StillResting(const PairKey& key, const Touch& touch) const;
    std::unordered_map<PairKey, Touch, PairHash> touching_;
    std::vector<PairKey> gathered_;      // keys gathered by the last round
    std::vector<PairKey> gatheredNow_;
    uint64_t contactRound_ = 0;
    bool anyDisturbed_ = false;  // a sleeping pair may have changed: look at every kept pair
    glm::vec3 appliedGravity_{0.0f};
    struct Event {
        int kind;  // 0 enter, 1 stay, 2 exit, 3 collision enter
        PairKey key;
        Contact contact;
    };
    std::vector<Event> events_;

    World::SystemId systemId_ = 0;
    bool locked_ = false;
    bool boundsStale_ = false;
    bool used_ = false;
    uint64_t nextSerial_ = 0;
};

}  // namespace engine
