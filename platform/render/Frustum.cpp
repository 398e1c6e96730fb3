/*
 * Takes the six clip planes straight from a view-projection matrix and tests boxes against them.
 */
#include "Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // glm indexes by column first, so a row is gathered across four columns.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x <= w, so x + w >= 0 bounds one side.
    planes_[0] = row3 + row0;
    planes_[1] = row3 - row0;
    planes_[2] = row3 + row1;
    planes_[3] = row3 - row1;
    planes_[4] = row3 + row2;
    planes_[5] = row3 - row2;
}

bool Frustum::Outside(const glm::vec3& lo, const glm::vec3& hi) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        // The box corner furthest along the plane's inside.
        const glm::vec3 far(n.x >= 0 ? hi.x : lo.x, n.y >= 0 ? hi.y : lo.y, n.z >= 0 ? hi.z : lo.z);
        if (glm::dot(n, far) + p.w < 0) return true;
    }
    return false;
}

}  // namespace engine
