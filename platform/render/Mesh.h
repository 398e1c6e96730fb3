#pragma once
// Triangle meshes on the CPU side: positions, normals, texture coordinates, indices and
// submeshes (one per material of a renderer). The renderer uploads a mesh the first time it
// draws it and again whenever its version changes.
//
// Winding: a triangle (a, b, c) faces the side that (b - a) x (c - a) points to; back faces
// are not drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The box round a mesh's positions, in its own space.
struct MeshBounds {
    glm::vec3 lo{0.0f};
    glm::vec3 hi{0.0f};
    bool empty = true;
};

struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position; RecalculateNormals fills them
    std::vector<glm::vec2> uvs;      // one per position, or empty
    std::vector<uint32_t> indices;   // three per triangle
    // Empty means one submesh over every index.
    std::vector<Submesh> submeshes;

    // Built-in shapes, shared; do not modify them (make a copy or build a new one).
    // Box: 1 x 1 x 1 centred on the origin. Cylinder: diameter 1, height 1 along y, centred.
    // Sphere: diameter 1. Plane: 10 x 10 in x and z facing +y (the ground).
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Cylinder();
    static std::shared_ptr<Mesh> Sphere();
    static std::shared_ptr<Mesh> Plane();

    // A fresh box of the given extents centred on the origin (the wall's bricks).
    static std::shared_ptr<Mesh> MakeBox(const glm::vec3& size);
    static std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> MakeSphere(float radius, int rings = 12, int segments = 24);
    static std::shared_ptr<Mesh> MakePlane(float width, float depth);
    // A mesh from arrays; normals are computed when not given.
    static std::shared_ptr<Mesh> Build(std::vector<glm::vec3> positions, std::vector<uint32_t> indices,
                                       std::vector<glm::vec2> uvs = {}, std::vector<glm::vec3> normals = {});

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Call after changing the arrays so the renderer uploads them again.
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }

    std::vector<Submesh> Submeshes() const;  // the list, or one over everything
    // Worked out again after MarkChanged (culling reads it every frame).
    const MeshBounds& Bounds() const;

    // Opaque per-mesh upload state owned by the renderer.
    std::shared_ptr<void> gpu;
    uint64_t gpuVersion = 0;

private:
    uint64_t version_ = 1;
    mutable MeshBounds bounds_;
    mutable uint64_t boundsVersion_ = 0;
};

}  // namespace engine
