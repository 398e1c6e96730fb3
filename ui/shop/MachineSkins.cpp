#include "MachineSkins.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

namespace {

bool IsPaint(const engine::Material& material) {
    std::string name = material.name.substr(0, 5);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "paint") return true;
    glm::vec4 d = glm::abs(material.color - kFactoryYellow);
    return std::max({d.r, d.g, d.b}) < 0.03f;
}

void Paint(engine::SceneObject& object, const glm::vec4& colour) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        for (auto& material : renderer->materials) {
            if (!material || !IsPaint(*material)) continue;
            auto painted = std::make_shared<engine::Material>(*material);
            painted->color = glm::vec4(glm::vec3(colour), material->color.a);
            material = std::move(painted);
        }
    }
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        if (engine::Transform* child = object.transform().GetChild(i)) Paint(child->sceneObject(), colour);
    }
}

}  // namespace

const MachineSkin& SkinInUse() {
    const int id = engine::Store::Current().GetInt(std::string(ProgressKeys::CurrentTorvikSkinNum));
    if (id < 0 || id >= static_cast<int>(kMachineSkins.size())) {
        engine::Log::Error("stored skin " + std::to_string(id) + " names no skin; the machines keep their factory paint");
        return kMachineSkins[0];
    }
    return kMachineSkins[static_cast<size_t>(id)];
}

void PaintMachine(engine::SceneObject& machine) {
    const MachineSkin& skin = SkinInUse();
    if (skin.id == 0) return;
    Paint(machine, skin.paint);
}

}  // namespace game
