/*
 * Gives a collider its Bullet sphere, built from the bare radius, with the scale reported
 * separately.
 */
#include "SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(radius_);
}

glm::vec3 SphereCollider::ShapeScale(const glm::vec3& s) const {
    // Scale (1, -3, 2) gives (3, 3, 3).
    return glm::vec3(std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}));
}

}  // namespace engine
