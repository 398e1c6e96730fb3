#pragma once
// A triangle mesh: convex (a hull of the points, fit for moving bodies) or not (exact
// triangles, for static scenery and kinematic bodies).
#include <cstdint>
#include <vector>

#include "Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles, bool convex = false);

    // triangles: three vertex indices per triangle; out-of-range indices are dropped.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles);
    bool Convex() const { return convex_; }
    void SetConvex(bool on);

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> triangles_;
    bool convex_ = false;
};

}  // namespace engine
