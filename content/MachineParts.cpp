/*
 * Creates the child objects machines are assembled from, in the parent's own world and placed in
 * its local space, so parts move and turn with their parent.
 */
#include "MachineParts.h"

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace content {

engine::SceneObject& Part(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          glm::vec4 color, glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    engine::SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    // The mesh may be shared between parts; colour and scale belong to this part alone.
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), color);
    return o;
}

engine::SceneObject& Empty(const std::string& name, engine::Transform* parent, glm::vec3 position) {
    engine::SceneObject& o = parent->sceneObject().world().CreateObject(name, parent);
    o.transform().SetLocalPosition(position);
    return o;
}

}  // namespace content
