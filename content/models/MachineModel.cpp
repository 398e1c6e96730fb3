/*
 * Declares the node names each model must provide, spawns a model under its scene object, and
 * looks up joints and materials in that copy by name. The path and names come from one shared
 * ModelParts per model. MachineModel keeps the spawned copy as a reference that may be empty, and
 * its lookups cope with that: a joint becomes an empty object, a material becomes null. RestAt
 * gives a found joint its rest angle, and PlaceProp spawns loose models without any joint lookup.
 */
#include "MachineModel.h"

#include <functional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"

namespace content {

const ModelParts& BulldozerModel() {
    // Built once on the first call and kept for the rest of the program, so the reference, and the
    // pointer MachineModels takes from it, stays valid.
    static const ModelParts spec{"models/bulldozer.glb",
                                {"Blade", "wheel_fL", "wheel_fR", "wheel_bL", "wheel_bR", "BladeRamL", "BladeRamLRod",
                                 "BladeRamLEnd", "BladeRamR", "BladeRamRRod", "BladeRamREnd"},
                                {"TreadL", "TreadR"}};
    return spec;
}

const ModelParts& DumperTruckModel() {
    static const ModelParts spec{"models/dumper_truck.glb",
                                {"wheel_fL", "wheel_fR", "wheel_bL", "wheel_bR", "DumperBack", "DumperBackBar",
                                 "DumperRam", "DumperRamRod", "DumperRamEnd", "SandHeap", "SandFall"}};
    return spec;
}

const ModelParts& ExcavatorModel() {
    static const ModelParts spec{"models/excavator.glb",
                                {"wheel_fL", "wheel_fR", "wheel_bL", "wheel_bR", "Turntable", "Boom", "Stick", "Bucket",
                                 "BoomRam", "BoomRamRod", "BoomRamEnd", "StickRam", "StickRamRod", "StickRamEnd",
                                 "BucketRam", "BucketRamRod", "BucketRamEnd", "RearLampL", "RearLampR"},
                                {"TreadL", "TreadR"}};
    return spec;
}

const ModelParts& ForkliftModel() {
    static const ModelParts spec{"models/forklift.glb",
                                {"wheel_fL", "wheel_fR", "wheel_bL", "wheel_bR", "Mast", "Fork_Mechanism", "Fork",
                                 "Chain_Rollers"},
                                {"Chain"}};
    return spec;
}

const ModelParts& CementMixerModel() {
    static const ModelParts spec{"models/cement_mixer.glb", {"wheel_fL", "wheel_fR", "wheel_bL", "wheel_bR", "Drum"}};
    return spec;
}

const ModelParts& WorkerModel() {
    static const ModelParts spec{"models/worker.glb", {"LegL", "LegR", "ArmL", "ArmR", "Torso", "Head"}};
    return spec;
}

std::vector<const ModelParts*> MachineModels() {
    return {&BulldozerModel(), &DumperTruckModel(), &ExcavatorModel(), &ForkliftModel(), &CementMixerModel(),
            &WorkerModel()};
}

MachineModel::MachineModel(engine::SceneObject& root, const ModelParts& spec) : world_(root.world()), root_(root), path_(spec.path) {
    // When loading fails, holder_ stays empty; Joint and MaterialNamed both test for that instead
    // of assuming a copy exists.
    if (auto model = engine::Model::Load(world_, spec.path)) holder_ = &model->Spawn(world_, &root.transform());
}

engine::SceneObject& MachineModel::Joint(const std::string& name) {
    engine::SceneObject* holder = holder_.Get();
    if (holder) {
        if (engine::SceneObject* found = engine::FindModelNode(*holder, path_, name)) return *found;
    }
    engine::SceneObject* root = root_.Get();
    engine::SceneObject& standIn = world_.CreateObject(name, root ? &root->transform() : nullptr);
    return standIn;
}

std::shared_ptr<engine::Material> MachineModel::MaterialNamed(const std::string& name) const {
    engine::SceneObject* holder = holder_.Get();
    if (!holder) return nullptr;
    // Held in a std::function so that the lambda can call itself. The walk is depth first, each
    // node before its children, and stops at the first match.
    std::function<std::shared_ptr<engine::Material>(engine::Transform&)> find =
        [&](engine::Transform& t) -> std::shared_ptr<engine::Material> {
        if (auto* r = t.sceneObject().GetComponent<engine::MeshRenderer>()) {
            for (const auto& m : r->materials) {
                if (m && m->name == name) return m;
            }
        }
        for (engine::Transform* c : t.Children()) {
            if (auto m = find(*c)) return m;
        }
        return nullptr;
    };
    return find(holder->transform());
}

void RestAt(engine::SceneObject& joint, const glm::vec3& euler) {
    // Listed before the carrier exists, because the carrier becomes a child of the joint too and
    // must not be parented to itself.
    std::vector<engine::Transform*> parts = joint.transform().Children();
    engine::SceneObject& carrier = joint.world().CreateObject(joint.name + "Carrier", &joint.transform());
    joint.transform().SetLocalEulerAngles(euler);
    // The inverse quaternion undoes a turn about several axes at once, which negated Euler angles
    // would not. With euler (30, 0, 0) the joint turns 30 degrees, the carrier turns back 30, and
    // the parts see 0. Use it once per joint: a second call would leave the first carrier's turn
    // uncancelled.
    carrier.transform().SetLocalRotation(glm::inverse(engine::QuatFromEuler(euler)));
    for (engine::Transform* part : parts) part->SetParent(&carrier.transform(), false);
}

engine::SceneObject* PlaceProp(const std::string& path, engine::Transform& parent, glm::vec3 at, float yaw) {
    engine::World& world = parent.sceneObject().world();
    auto model = engine::Model::Load(world, path);
    if (!model) return nullptr;
    engine::SceneObject& prop = model->Spawn(world, &parent);
    prop.transform().SetLocalPosition(at);
    prop.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return &prop;
}

}  // namespace content
