#pragma once
#include "Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    // A sphere stays round: the largest scale axis wins.
    glm::vec3 ShapeScale(const glm::vec3& lossyScale) const override;

private:
    float radius_;
};

}  // namespace engine
