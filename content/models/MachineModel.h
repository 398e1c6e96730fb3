#pragma once
// A machine's or a prop's model copied onto its scene object, and the named nodes the game
// moves. The names a machine needs are listed with its model path, so a test can check every
// shipped file carries them and an artist knows what a replacement must name.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace content {

struct ModelParts {
    const char* path;                // under the asset folder
    std::vector<std::string> joints; // nodes the game code turns, slides or scrolls
    std::vector<std::string> scrolled = {};  // materials whose picture the game scrolls (belts, chains)
};

const ModelParts& BulldozerModel();
const ModelParts& DumperTruckModel();
const ModelParts& ExcavatorModel();
const ModelParts& ForkliftModel();
const ModelParts& CementMixerModel();
const ModelParts& WorkerModel();
// Every machine's, for the tests.
std::vector<const ModelParts*> MachineModels();

class MachineModel {
public:
    // Copies the model under `root`; a model that cannot be read leaves the machine bare (the
    // log says why) and every joint a stand-in.
    MachineModel(engine::SceneObject& root, const ModelParts& spec);

    // The node by name. Missing from the file: an error line naming model and node, and an
    // empty stand-in at the root so the machine still works.
    engine::SceneObject& Joint(const std::string& name);
    // Every material of the copy with this name (a track's tread), or null.
    std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) const;
    engine::SceneObject* Holder() const { return holder_.Get(); }

private:
    engine::World& world_;
    engine::Ref<engine::SceneObject> root_;
    engine::Ref<engine::SceneObject> holder_;
    std::string path_;
};

// Gives a joint drawn at angle 0 a rest pose of `euler` (the game's angle for that pose)
// without moving what it shows: its parts go onto a carrier turned back by the same angle.
void RestAt(engine::SceneObject& joint, const glm::vec3& euler);

// A prop (cone, fence, hut ...) copied under the parent, in its world, at a place and heading;
// nothing when it cannot be read.
engine::SceneObject* PlaceProp(const std::string& path, engine::Transform& parent, glm::vec3 at, float yaw = 0.0f);

}  // namespace content
