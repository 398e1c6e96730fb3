#pragma once
// A capsule moved by Move(): it slides along what it meets instead of passing through.
// Other bodies collide with it and triggers see it. It has no rigid body of its own; on an
// object with a (kinematic) body it rides on that body and does not meet it. Ground stops the
// way down: it does not slide off walkable slopes.
#include "Collider.h"

namespace engine {

class WalkerBody : public Collider {
public:
    WalkerBody(float radius = 0.5f, float height = 2.0f) : radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    // Surfaces steeper than this (degrees) are walls, not ground.
    float slopeLimit = 45.0f;
    float skinWidth = 0.02f;

    // Moves by motion (world units), sliding along whatever blocks the way.
    void Move(const glm::vec3& motion);
    // True when the last Move ended on ground.
    bool IsGrounded() const { return grounded_; }
    // The displacement of the last Move divided by the frame time.
    const glm::vec3& Velocity() const { return velocity_; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    // A character does not scale with its object.
    glm::vec3 ShapeScale(const glm::vec3&) const override { return glm::vec3(1.0f); }
    bool MovesItself() const override { return true; }

private:
    float radius_;
    float height_;
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
