#include "ExcavatorLook.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MachineModel.h"
#include "machines/Excavatorchain.h"
#include "machines/HydraulicRam.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

engine::SceneObject* Under(engine::SceneObject& root, const std::string& name) {
    std::function<engine::SceneObject*(engine::Transform&)> find = [&](engine::Transform& t) -> engine::SceneObject* {
        for (engine::Transform* c : t.Children()) {
            if (c->sceneObject().name == name) return &c->sceneObject();
            if (engine::SceneObject* below = find(*c)) return below;
        }
        return nullptr;
    };
    return find(root.transform());
}

void ForEach(engine::SceneObject& root, const std::function<void(engine::SceneObject&)>& fn) {
    fn(root);
    for (engine::Transform* c : root.transform().Children()) ForEach(c->sceneObject(), fn);
}

}  // namespace

void RigArmRams(MachineModel& model) {
    // Each ram slides its rod out from 85 % of its reach at rest, as the model draws it.
    for (const std::string name : {"BoomRam", "StickRam", "BucketRam"}) {
        engine::SceneObject& base = model.Joint(name);
        engine::SceneObject& end = model.Joint(name + "End");
        auto* ram = base.AddComponent<game::HydraulicRam>();
        ram->end = &end;
        ram->rod = &model.Joint(name + "Rod");
        ram->length = 0.85f * glm::distance(base.transform().Position(), end.transform().Position());
    }
}

void DressExcavator(engine::SceneObject& root) {
    // The stand-in shapes the model replaces; the sand, lamps and effects stay.
    static const std::set<std::string> kReplaced = {
        "Slewing", "House", "Counterweight", "Cab", "Window", "Exhaust", "BoomBeam", "BoomRam", "StickBeam",
        "BucketBack", "BucketFloor", "BucketSideLeft", "BucketSideRight", "Tooth", "TrackLeft", "TrackRight", "Sprocket"};
    ForEach(root, [](engine::SceneObject& o) {
        if (!kReplaced.count(o.name)) return;
        if (auto* r = o.GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
    });
    // The game's joints, found before the model brings its own of the same names.
    struct Pair {
        const char* model;
        const char* game;
        engine::SceneObject* joint = nullptr;
        engine::SceneObject* node = nullptr;
    };
    Pair pairs[] = {{"Turntable", "Upper"}, {"Boom", "Boom"}, {"Stick", "Stick"}, {"Bucket", "Bucket"},
                    {"wheel_fL", "wheel_fL"}, {"wheel_fR", "wheel_fR"}, {"wheel_bL", "wheel_bL"}, {"wheel_bR", "wheel_bR"}};
    for (Pair& p : pairs) p.joint = Under(root, p.game);
    MachineModel model(root, ExcavatorModel());
    for (Pair& p : pairs) p.node = &model.Joint(p.model);
    // The rams, rigged while their parts are still under the model's holder.
    RigArmRams(model);
    // The rear lamps (on the house, which turns) sit on the model's counterweight.
    for (const char* side : {"Left", "Right"}) {
        engine::SceneObject* lamp = Under(root, std::string("BrakeLight") + side);
        engine::SceneObject& place = model.Joint(std::string("RearLamp") + side[0]);
        if (lamp) lamp->transform().SetPosition(place.transform().Position());
    }
    for (Pair& p : pairs) {
        if (!p.joint) continue;
        bool wheel = std::string(p.model).rfind("wheel_", 0) == 0;
        // A part rides rigidly on its joint from the rest pose on; a sprocket sits on the pose the
        // controller gives its wheel.
        p.node->transform().SetParent(&p.joint->transform(), !wheel);
        if (wheel) {
            p.node->transform().SetLocalPosition(glm::vec3(0.0f));
            p.node->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    // Both belts scroll with the chain's one material.
    auto tread = model.MaterialNamed("TreadL");
    if (auto* chain = root.GetComponent<game::Excavatorchain>(); chain && tread) {
        tread->textureScale = chain->chainMaterial ? chain->chainMaterial->textureScale : tread->textureScale;
        chain->chainMaterial = tread;
        ForEach(root, [&](engine::SceneObject& o) {
            if (auto* r = o.GetComponent<engine::MeshRenderer>()) {
                for (auto& m : r->materials) {
                    if (m && m->name == "TreadR") m = tread;
                }
            }
        });
    }
}

}  // namespace content
