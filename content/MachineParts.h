#pragma once
// The small builders every machine template is made of.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"

namespace content {

// A drawn part: a mesh in one colour, placed, scaled and turned (degrees) under the parent.
engine::SceneObject& Part(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          glm::vec4 color, glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f));
// An empty transform (a pivot, an anchor).
engine::SceneObject& Empty(const std::string& name, engine::Transform* parent, glm::vec3 position);

}  // namespace content
