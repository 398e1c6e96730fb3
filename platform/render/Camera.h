#pragma once
// A camera looks along its transform's +z with +x to the right of the picture and +y up.
// The picture shows the highest-depth camera that is enabled on an active object.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the picture's height in world units
    glm::vec4 backgroundColor{0.55f, 0.72f, 0.88f, 1.0f};

    // World to OpenGL eye space (which looks along -z, so z is mirrored).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // x and y from 0 (left, bottom) to 1 (right, top) of the picture; z is the distance in
    // front of the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& point, float aspect) const;

    // The world's highest-depth camera enabled on an active object; null when there is none.
    static Camera* Active(World& world);
};

}  // namespace engine
