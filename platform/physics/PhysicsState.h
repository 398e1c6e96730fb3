#pragma once
// Private to platform/physics: the Bullet side of colliders and bodies, and the helpers the
// physics world's files share. Nothing outside this folder may include it (the build defines
// YI_PHYSICS_INTERNAL for this folder's sources only).
#ifndef YI_PHYSICS_INTERNAL
#error "PhysicsState.h is private to platform/physics; use the components or PhysicsWorld.h"
#endif
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "RoomySolver.h"
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Collider.h"
#include "ContactCache.h"
#include "RigidBody.h"
#include "platform/core/Time.h"

namespace engine {

class Transform;

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform MakeTransform(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

constexpr float kPhysicsStep = Time::kPhysicsStep;

// What every Bullet object we add points back to.
struct BulletProxy {
    enum class Kind { Static, Moving, Dynamic };  // Moving: kinematic bodies, attached triggers, characters
    Kind kind = Kind::Static;
    bool trigger = false;
    int layer = 0;
    Collider* collider = nullptr;  // set for objects of their own
    RigidBody* body = nullptr;     // the body it belongs to, if any
    SleepMarks sleep;
    // Its one collider (its own, or a body's only part) and that collider's pair key, 0 with
    // more: a contact is named from the proxies, without reaching for the colliders.
    Ref<Collider> sole;
    uint64_t soleKey = 0;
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

// Bullet walks every body several times a step, sleeping or not, reading a few fields of each.
// Bodies made one by one among the game's other objects are strewn over the heap and each of
// those walks misses the cache; kept side by side in slabs, in the order they were made (the
// order Bullet keeps them in), a held or sleeping wall costs what it costs plain Bullet.
class BodySlabs {
public:
    struct Release {
        BodySlabs* slabs = nullptr;
        void operator()(btRigidBody* body) const;
    };
    using Ptr = std::unique_ptr<btRigidBody, Release>;

    BodySlabs() = default;
    ~BodySlabs();
    BodySlabs(const BodySlabs&) = delete;
    BodySlabs& operator=(const BodySlabs&) = delete;
    Ptr Make(const btRigidBody::btRigidBodyConstructionInfo& info);

private:
    void* Take();
    void Give(void* slot);
    std::vector<std::byte*> slabs_;
    std::vector<std::byte*> free_;  // the next slot to hand out last
};

struct RigidBody::State {
    // The fields every step reads come first.
    bool registered = false;
    bool dirty = false;
    bool inWorld = false;
    bool ownParts = false;      // every part is on the body's own object
    bool partsDirty = true;     // its compound must be gathered again (not only its settings)
    bool plainShape = false;    // the body wears its one part's own shape, not the compound
    bool watched = false;       // in the world's list of bodies looked at after each step
    bool velocityHeld = false;  // velocityBeforeStep is still the velocity: slept untouched since read
    uint64_t syncedStamp = 0;   // of the object's chain and its parts' chains up to it (0: check it)
    BodySlabs::Ptr body;
    std::unique_ptr<btMotionState> motion;  // Bullet reports through it that the body moved
    BulletProxy proxy;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;  // parallel to the compound's children
    // The object's pose as last synced or written back, to notice moves by the game.
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBeforeStep{0.0f};
};

// The pose of t in the frame of one of its ancestors, walking local values only so that it
// reads exactly the same while nothing between them moves. False when it is not below it.
bool PoseInAncestor(const Transform& t, const Transform& ancestor, glm::vec3& p, glm::quat& q);

// The newest stamp of a body's transform chain and of its parts' chains up to it: while it
// holds, neither the body's pose nor any part's place on it has changed. Zero when a part is
// no longer below the body.
uint64_t BodyStamp(const RigidBody::State& s, const Transform& t);

}  // namespace engine
