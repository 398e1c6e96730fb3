/*
 * Builds Bullet's box from half extents: a size of (2, 4, 6) becomes (1, 2, 3).
 */
#include "BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    return std::make_unique<btBoxShape>(btVector3(size_.x, size_.y, size_.z) * 0.5f);
}

}  // namespace engine
