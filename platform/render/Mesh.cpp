/*
 * Builds the basic shapes and keeps what is derived from a mesh's arrays, its normals and bounds,
 * in step with them. The shapes are put together from vertices, triangles and quads by small
 * helpers that fix the winding themselves, so the shape code only has to name an outward
 * direction. Normals and bounds hang on the version counter: recalculating normals raises it, and
 * the bounds are worked out again when it has moved.
 */
#include "Mesh.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Appends a triangle turned so that it faces `outward`.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    // The cross product points to the side the corners face; if that is against `outward`,
    // swapping two of them turns the triangle. Corners (0,0,0), (1,0,0), (0,0,1) give (0,-1,0), so
    // an outward of +y swaps the last two.
    glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// The three arrays grow together, which keeps one normal and one uv per position; the result is
// the new vertex's index.
uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Four corners around `centre` spanned by u and v (half extents), facing n.
void AddQuad(Mesh& m, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, const glm::vec3& n) {
    // The corners go round the quad, so i0 to i2 is a diagonal that both triangles share.
    uint32_t i0 = AddVertex(m, centre - u - v, n, {0, 0});
    uint32_t i1 = AddVertex(m, centre + u - v, n, {1, 0});
    uint32_t i2 = AddVertex(m, centre + u + v, n, {1, 1});
    uint32_t i3 = AddVertex(m, centre - u + v, n, {0, 1});
    AddTriangle(m, i0, i1, i2, n);
    AddTriangle(m, i0, i2, i3, n);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::MakeBox(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>();
    glm::vec3 h = size * 0.5f;
    // Each face gets four vertices of its own, since a shared corner could hold only one normal
    // and the edges would look round: 24 vertices and 36 indices in all.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n(0);
            n[axis] = sign;
            // The other two axes, wrapping round: for axis 2 they are 0 and 1. A box of (2, 4, 6)
            // has its +x face centred on (1, 0, 0) with u = (0, 2, 0) and v = (0, 0, 3).
            int a1 = (axis + 1) % 3;
            int a2 = (axis + 2) % 3;
            glm::vec3 u(0);
            glm::vec3 v(0);
            u[a1] = h[a1];
            v[a2] = h[a2];
            AddQuad(*m, n * h[axis], u, v, n);
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::MakeCylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    float half = height * 0.5f;
    // One column more than there are segments: the last repeats the first one's place with u = 1,
    // so the texture does not run backwards across the seam. 24 segments make 50 side vertices.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float angle = t * glm::two_pi<float>();
        glm::vec3 n(std::cos(angle), 0, std::sin(angle));
        AddVertex(*m, n * radius + glm::vec3(0, -half, 0), n, {t, 0});
        AddVertex(*m, n * radius + glm::vec3(0, half, 0), n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i holds its bottom vertex at 2i and its top one at 2i + 1, so b0 + 2 and b0 + 3
        // belong to the next column.
        uint32_t b0 = static_cast<uint32_t>(2 * i);
        glm::vec3 out = m->normals[b0] + m->normals[b0 + 2];
        AddTriangle(*m, b0, b0 + 2, b0 + 3, out);
        AddTriangle(*m, b0, b0 + 3, b0 + 1, out);
    }
    // The caps cannot reuse the rim vertices of the side, whose normals point outwards rather than
    // up or down.
    for (float sign : {1.0f, -1.0f}) {
        glm::vec3 n(0, sign, 0);
        uint32_t centre = AddVertex(*m, {0, sign * half, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(m->positions.size());
        for (int i = 0; i <= segments; ++i) {
            float angle = static_cast<float>(i) / static_cast<float>(segments) * glm::two_pi<float>();
            glm::vec2 c(std::cos(angle), std::sin(angle));
            AddVertex(*m, {c.x * radius, sign * half, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            AddTriangle(*m, centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1, n);
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::MakeSphere(float radius, int rings, int segments) {
    auto m = std::make_shared<Mesh>();
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float polar = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float azimuth = u * glm::two_pi<float>();
            // The rings climb from the bottom pole (v = 0, y = -radius) to the top one (v = 1).
            glm::vec3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth));
            AddVertex(*m, n * radius, n, {u, v});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b lie on ring r, c and d above them on the next. On ring 0 a and b meet in the
            // pole, leaving only (a, d, c); under the top pole c and d meet, leaving only (a, b,
            // d). The default 12 rings of 24 segments give 24 * (2 * 12 - 2) = 528 triangles.
            uint32_t a = r * row + s;
            uint32_t b = a + 1;
            uint32_t c = a + row;
            uint32_t d = c + 1;
            // The sphere is centred on the origin, so the sum of the corners points outwards.
            glm::vec3 out = m->positions[a] + m->positions[b] + m->positions[c] + m->positions[d];
            // Degenerate triangles at the poles are dropped.
            if (r != 0) AddTriangle(*m, a, b, d, out);
            if (r + 1 != static_cast<uint32_t>(rings)) AddTriangle(*m, a, d, c, out);
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::MakePlane(float width, float depth) {
    auto m = std::make_shared<Mesh>();
    AddQuad(*m, {0, 0, 0}, {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, {0, 1, 0});
    return m;
}

std::shared_ptr<Mesh> Mesh::Box() {
    // Built on the first call; the static reference keeps it until the program ends.
    static auto shared = MakeBox(glm::vec3(1));
    return shared;
}

std::shared_ptr<Mesh> Mesh::Cylinder() {
    static auto shared = MakeCylinder(0.5f, 1.0f);
    return shared;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    static auto shared = MakeSphere(0.5f);
    return shared;
}

std::shared_ptr<Mesh> Mesh::Plane() {
    static auto shared = MakePlane(10, 10);
    return shared;
}

std::shared_ptr<Mesh> Mesh::Build(std::vector<glm::vec3> positions, std::vector<uint32_t> indices,
                                  std::vector<glm::vec2> uvs, std::vector<glm::vec3> normals) {
    auto m = std::make_shared<Mesh>();
    m->positions = std::move(positions);
    m->indices = std::move(indices);
    m->uvs = std::move(uvs);
    m->normals = std::move(normals);
    // Normals that do not match the positions in number are replaced, not only missing ones.
    if (m->normals.size() != m->positions.size()) m->RecalculateNormals();
    return m;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i];
        uint32_t b = indices[i + 1];
        uint32_t c = indices[i + 2];
        // A triangle with an index past the positions is skipped rather than read out of bounds.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left at its full length, twice the triangle's area, so larger triangles weigh more in
        // the sum.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // A vertex that no triangle uses, or whose triangles cancel out, has no direction to scale
        // and gets +y.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

const MeshBounds& Mesh::Bounds() const {
    // The version starts at 1 and this mark at 0, so the first call always computes. Changing
    // positions without `MarkChanged` leaves the old box in use.
    if (boundsVersion_ == version_) return bounds_;
    bounds_ = MeshBounds{};
    for (const glm::vec3& p : positions) {
        // The first position sets both corners; starting from the zero defaults would pull the
        // origin into every box.
        bounds_.lo = bounds_.empty ? p : glm::min(bounds_.lo, p);
        bounds_.hi = bounds_.empty ? p : glm::max(bounds_.hi, p);
        bounds_.empty = false;
    }
    boundsVersion_ = version_;
    return bounds_;
}

std::vector<Submesh> Mesh::Submeshes() const {
    if (!submeshes.empty()) return submeshes;
    return {Submesh{0, static_cast<uint32_t>(indices.size())}};
}

}  // namespace engine
