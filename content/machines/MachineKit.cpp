/*
 * Creates the nodes a machine is assembled from, each made in its parent's world and placed in
 * that parent's frame, so the parent must not be null; the drawn parts and the wheel anchors all
 * go through the same pivot builder.
 */
#include "MachineKit.h"

#include "platform/core/World.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

engine::SceneObject& DrawnPart(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, glm::vec3 position, glm::vec3 scale,
                               glm::vec3 euler) {
    engine::SceneObject& o = Pivot(name, parent, position, euler);
    // The scale sits on the drawn node itself, so anything hung under it is stretched too; use a
    // plain pivot as the parent where children must keep their own sizes.
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

engine::SceneObject& DrawnPart(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               glm::vec4 color, glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    return DrawnPart(name, parent, std::move(mesh), engine::Material::Make(color), position, scale, euler);
}

engine::SceneObject& Pivot(const std::string& name, engine::Transform* parent, glm::vec3 position, glm::vec3 euler) {
    engine::SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

void AddWheel(engine::VehicleController& vehicle, engine::SceneObject& root, const WheelDef& def, float mass,
              engine::SceneObject& shown) {
    engine::SceneObject& anchor = Pivot(std::string(def.name) + "Collider", &root.transform(), def.anchor);
    auto* wheel = anchor.AddComponent<engine::WheelCollider>();
    wheel->radius = def.radius;
    wheel->suspensionDistance = 0.25f;
    // For a mass of 8000, each wheel carries 8000 × 9.81 / 4 = 19620 N, and dividing by 0.08 m
    // gives a spring of 245250 N/m.
    wheel->spring = mass * 9.81f / 4.0f / 0.08f;  // settles about 8 cm into its travel
    wheel->damper = wheel->spring * 0.12f;
    // Appended, so the wheels' order in the vehicle is the order of the calls.
    vehicle.wheels.push_back({wheel, &shown, def.motor, def.steering});
}

}  // namespace content
