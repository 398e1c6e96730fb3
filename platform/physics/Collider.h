#pragma once
// The base of every collider: a shape placed on its scene object, solid or a trigger.
// Solid colliders under a rigid body (on its object or its children) form that body's
// one compound shape; a collider without a body is static and follows its transform.
// Disabling it takes it out of the world and ends the trigger contacts it was part of.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

class btCollisionShape;

namespace engine {

class RigidBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool on);
    // Offset of the shape from the object's origin, in the object's own axes.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& c);
    // The body this collider moves with (null when static).
    RigidBody* AttachedRigidBody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    struct State;  // the collider's Bullet side, owned by the physics world

protected:
    Collider();
    // Built at unit scale; the world scale is applied through ShapeScale.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    virtual glm::vec3 ShapeScale(const glm::vec3& lossyScale) const { return lossyScale; }
    // Where the shape's own origin sits, in the object's local units.
    virtual glm::vec3 ShapeOrigin() const { return center_; }
    // Subclasses call this when a size changes so the shape is rebuilt before the next step.
    void ShapeChanged();
    // Moved by its own code rather than by a body (a character): kept as its own object.
    virtual bool MovesItself() const { return false; }
    // The shape built for it, null until it has been placed once.
    btCollisionShape* BulletShape() const;
    const State* BulletState() const { return state_.get(); }  // for this folder's own colliders

private:
    friend class PhysicsWorld;
    std::unique_ptr<State> state_;
    glm::vec3 center_{0.0f};
    bool trigger_ = false;
};

}  // namespace engine
