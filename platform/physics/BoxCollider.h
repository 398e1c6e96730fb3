/*
 * A box-shaped collider measured by full edge lengths; changes go through SetSize, which also
 * reports the shape as changed.
 */
#pragma once
#include "Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;

private:
    glm::vec3 size_;
};

}  // namespace engine
