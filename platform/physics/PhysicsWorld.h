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
};

struct Collider::State {
    enum class Placement { None, Compound, Separate };
    bool registered = false;
    bool dirty = false;
    bool shapeDirty = true;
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
};

struct RigidBody::State {
    bool registered = false;
    bool dirty = false;
    bool inWorld = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;  // parallel to the compound's children
    BulletProxy proxy;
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
    void SyncTransforms();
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
    std::vector<RigidBody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<RigidBody*> dirtyBodies_;

    std::unordered_map<PairKey, Contact, PairHash> touching_;  // as of the last step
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
