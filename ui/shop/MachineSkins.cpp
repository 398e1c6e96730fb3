/*
 * Recolours a machine's object tree in the skin whose number is stored as in use. PaintMachine
 * looks the skin up, then Paint walks the tree and PaintShade decides how strongly each material
 * takes the colour. Painted materials are replaced by copies, never edited in place.
 */
#include "MachineSkins.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// How much of the skin's colour a material takes: 1 for the bodywork, less for its shaded
// trim, 0 for what is not paint (steel, glass, rubber).
float PaintShade(const engine::Material& material) {
    const std::string name = Lower(material.name);
    if (name == "yellow" || name.rfind("paint", 0) == 0) return 1.0f;
    if (name == "darkyellow") return 0.73f;
    // Without a matching name, colour decides, and alpha is ignored. Red 0.94 against the factory
    // 0.96 differs by 0.02 and is painted; 0.92 differs by 0.04 and is not.
    glm::vec4 d = glm::abs(material.color - kFactoryYellow);
    return std::max({d.r, d.g, d.b}) < 0.03f ? 1.0f : 0.0f;
}

void Paint(engine::SceneObject& object, const glm::vec4& colour) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        for (auto& material : renderer->materials) {
            const float shade = material ? PaintShade(*material) : 0.0f;
            if (shade == 0.0f) continue;
            auto painted = std::make_shared<engine::Material>(*material);
            // Sky Blue at shade 0.73 gives about (0.12, 0.37, 0.63). Alpha stays that of the old
            // material, so its transparency survives.
            painted->color = glm::vec4(glm::vec3(colour) * shade, material->color.a);
            material = std::move(painted);
        }
    }
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        if (engine::Transform* child = object.transform().GetChild(i)) Paint(child->sceneObject(), colour);
    }
}

}  // namespace

const MachineSkin& SkinInUse(engine::World& world) {
    const int id = world.Part<engine::Store>().Current().GetInt(std::string(ProgressKeys::CurrentTorvikSkinNum));
    if (id < 0 || id >= static_cast<int>(kMachineSkins.size())) {
        engine::Log::Error("stored skin " + std::to_string(id) + " names no skin; the machines keep their factory paint");
        return kMachineSkins[0];
    }
    return kMachineSkins[static_cast<size_t>(id)];
}

void PaintMachine(engine::SceneObject& machine) {
    const MachineSkin& skin = SkinInUse(machine.world());
    // Skin 0 is the factory paint, so no materials are copied.
    if (skin.id == 0) return;
    Paint(machine, skin.paint);
}

}  // namespace game
