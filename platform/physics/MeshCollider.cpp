/*
 * Builds a collider's Bullet shape from its vertex and index lists: a convex hull of the points,
 * or a tree over the exact triangles. Changing the mesh or the convex flag only stores the new
 * data and calls ShapeChanged; CreateShape reads the lists later. Input that yields no geometry
 * gives an empty shape rather than null.
 */
#include "MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/core/Log.h"

namespace engine {

namespace {

// The triangle mesh has to outlive the shape that points at it, so both live together
// (the holder is the first base, so the mesh exists before the shape is built on it).
struct TriangleHolder {
    std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};

class OwnedTriangleMeshShape : private TriangleHolder, public btBvhTriangleMeshShape {
public:
    // Bullet builds its tree inside this constructor, so the triangles must all be added before.
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : TriangleHolder{std::move(triangles)}, btBvhTriangleMeshShape(TriangleHolder::mesh.get(), true) {}
};

}  // namespace

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles, bool convex)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)), convex_(convex) {}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool on) {
    convex_ = on;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape() const {
    if (convex_) {
        if (vertices_.empty()) return std::make_unique<btEmptyShape>();
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which recalcLocalAabb then does once for the
        // whole set.
        for (const glm::vec3& v : vertices_) hull->addPoint(btVector3(v.x, v.y, v.z), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    size_t n = vertices_.size();
    // Leftover indices past the last full triple are ignored: 7 indices make two triangles at
    // most.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // With 4 vertices, the triple 0, 1, 4 is skipped whole.
        if (a >= n || b >= n || c >= n) continue;
        auto bt = [&](uint32_t k) { return btVector3(vertices_[k].x, vertices_[k].y, vertices_[k].z); };
        mesh->addTriangle(bt(a), bt(b), bt(c));
    }
    if (mesh->getNumTriangles() == 0) {
        Log::Warning("mesh collider on " + Name() + " has no triangles");
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
}

}  // namespace engine
