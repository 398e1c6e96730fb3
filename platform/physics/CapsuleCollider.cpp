/*
 * Builds a Bullet capsule along the chosen local axis; each setter stores its value and then calls
 * ShapeChanged.
 */
#include "CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // An axis outside the range goes to the nearest end: 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    // A capsule shorter than its two caps is a sphere.
    float straight = std::max(0.0f, height_ - 2.0f * radius_);
    // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1.
    switch (direction_) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius_, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius_, straight);
        default: return std::make_unique<btCapsuleShape>(radius_, straight);
    }
}

}  // namespace engine
