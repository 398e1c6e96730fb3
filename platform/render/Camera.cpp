/*
 * Turns a camera's transform and lens settings into matrices, which WorldToViewportPoint chains to
 * place a world point in the picture.
 */
#include "Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    // The camera's pose without scale; eye space looks along -z, ours along +z.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // Mirroring z takes a point 5 ahead from z = 5 to z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Both limits are forced apart, as equal or zero ones would make the projection divide by
    // zero.
    float nearZ = std::max(nearClip, 1e-4f);
    float farZ = std::max(farClip, nearZ * 1.001f);
    if (orthographic) {
        float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearZ, farZ);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& point, float aspect) const {
    glm::vec4 eye = ViewMatrix() * glm::vec4(point, 1.0f);
    glm::vec4 clip = ProjectionMatrix(aspect) * eye;
    // A point level with the camera has a perspective w near 0.
    float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Camera* Camera::Active(World& world) {
    Camera* best = nullptr;
    for (Camera* c : world.FindAllComponents<Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        // Strictly greater: among equal depths the first found stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

}  // namespace engine
