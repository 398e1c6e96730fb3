#pragma once
// Inside platform/render: the camera's view volume as six planes, and whether a box in the
// world lies wholly outside it (the terrain's patches and the meshes are culled with it).
#include <glm/glm.hpp>

namespace engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // True when no part of the axis-aligned box lo..hi can be seen.
    bool Outside(const glm::vec3& lo, const glm::vec3& hi) const;

private:
    glm::vec4 planes_[6];  // normal and distance, the inside positive
};

}  // namespace engine
