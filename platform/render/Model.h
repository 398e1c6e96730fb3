#pragma once
// Models from glTF 2.0 files (.glb or .gltf), read with tinygltf. A model is a tree of named
// nodes, each with an optional mesh (one submesh per primitive) and its materials; copying it
// into the world gives one scene object per node, under a holder object named after the file.
//
// glTF's axes are right-handed with +x to the model's left; ours have +x to the right, so every
// position is mirrored in x on loading (and triangles turned over to keep their front).
// A file that cannot be read, or parts of it that make no sense, give a log line: a missing
// model is null, a broken primitive is left out.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Image.h"
#include "Material.h"
#include "Mesh.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Model {
public:
    struct Node {
        std::string name;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::shared_ptr<Mesh> mesh;        // null for an empty (a joint or a marker)
        std::vector<int> materials;        // per submesh, into Model::materials
        std::vector<int> children;
    };

    std::string path;                      // as asked for, relative to the asset folder
    std::vector<Node> nodes;
    std::vector<int> roots;                // the nodes of the file's scene
    std::vector<std::shared_ptr<Material>> materials;
    // The base-colour pictures the materials name ("<path>#imageN"), registered in the world's
    // resources when the model is copied into it.
    std::vector<std::pair<std::string, std::shared_ptr<Image>>> pictures;

    // The model at `path` under the world's asset folder ("models/bulldozer.glb"), read once
    // and kept in its resources; null with an error line when the file is missing or not glTF.
    static std::shared_ptr<Model> Load(World& world, const std::string& path);
    // Reads a file by its full path, not kept.
    static std::shared_ptr<Model> ReadFile(const std::string& file, const std::string& path);
    // The same from the file's bytes (a .glb, or a .gltf's text whose other files lie in
    // `folder`); `path` names it in log lines. Every range the file gives is checked before it
    // is read, and a file that requires an extension this loader lacks is refused.
    static std::shared_ptr<Model> ReadBytes(const std::string& bytes, const std::string& folder, const std::string& path);

    bool HasNode(const std::string& name) const;

    // Builds the node tree in the world under `parent` (a transform of that world, or null)
    // inside a holder object named after the file's stem. Each copy gets materials of its own,
    // so one machine's scrolling tracks leave another's be.
    SceneObject& Spawn(World& world, Transform* parent) const;
};

// The object named `node` anywhere under `holder` (a copy of `model`), or null with an error
// line that names the model and the node.
SceneObject* FindModelNode(SceneObject& holder, const std::string& model, const std::string& node);

}  // namespace engine
