#pragma once
#include "Collider.h"

namespace engine {

// A capsule along one local axis (0 = x, 1 = y, 2 = z); height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    int Direction() const { return direction_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;

private:
    float radius_;
    float height_;
    int direction_;
};

}  // namespace engine
