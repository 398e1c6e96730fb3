#pragma once
// Small builders the machine templates share: a drawn part, an empty pivot, and wheels on
// the vehicle service.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

engine::SceneObject& DrawnPart(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, glm::vec3 position, glm::vec3 scale,
                               glm::vec3 euler = glm::vec3(0.0f));
engine::SceneObject& DrawnPart(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               glm::vec4 color, glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f));
engine::SceneObject& Pivot(const std::string& name, engine::Transform* parent, glm::vec3 position,
                           glm::vec3 euler = glm::vec3(0.0f));

struct WheelDef {
    const char* name;
    glm::vec3 anchor;  // the suspension's top, in the machine's frame
    float radius;
    bool motor;
    bool steering;
};
// A wheel collider at the anchor, sprung for a quarter of the mass, added to the vehicle with
// `shown` (the model's wheel) following its pose.
void AddWheel(engine::VehicleController& vehicle, engine::SceneObject& root, const WheelDef& def, float mass,
              engine::SceneObject& shown);

}  // namespace content
