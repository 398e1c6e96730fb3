/*
 * Finds templates by path and builds copies of them in a world, each copy inside its own build
 * batch.
 */
#include "Resources.h"

#include "Log.h"
#include "World.h"

namespace engine {

const Template* Resources::FindTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

void Resources::Clear() {
    templates_.clear();
    assets_.clear();
    loaders_.clear();
}

SceneObject& Copy(World& world, const Template& t, Transform* parent) {
    BuildBatch batch(world);
    SceneObject& root = world.CreateObject(t.name + "(Clone)", parent);
    if (t.build) t.build(root);
    return root;
}

SceneObject* Copy(World& world, const std::string& path, Transform* parent) {
    const Template* t = world.resources().FindTemplate(path);
    if (!t) {
        Log::Error("no template at " + path);
        return nullptr;
    }
    // Registering the same path again assigns over the map entry, which would replace the builder
    // while it runs.
    Template copy = *t;  // the builder may register templates
    return &Copy(world, copy, parent);
}

}  // namespace engine
