#include "Resources.h"

#include "Log.h"
#include "World.h"

namespace engine {

namespace {
std::map<std::string, Template>& Templates() {
    static std::map<std::string, Template> templates;
    return templates;
}
}  // namespace

Resources::AssetMap& Resources::Assets() {
    static AssetMap assets;
    return assets;
}

Resources::LoaderMap& Resources::Loaders() {
    static LoaderMap loaders;
    return loaders;
}

void Resources::RegisterTemplate(const std::string& path, Template t) { Templates()[path] = std::move(t); }

const Template* Resources::FindTemplate(const std::string& path) {
    auto it = Templates().find(path);
    return it == Templates().end() ? nullptr : &it->second;
}

void Resources::Clear() {
    Templates().clear();
    Assets().clear();
    Loaders().clear();
}

SceneObject& Copy(const Template& t, Transform* parent) {
    World& world = World::Get();
    BuildBatch batch;
    SceneObject& root = world.CreateObject(t.name + "(Clone)", parent);
    if (t.build) t.build(root);
    return root;
}

SceneObject* Copy(const std::string& path, Transform* parent) {
    const Template* t = Resources::FindTemplate(path);
    if (!t) {
        Log::Error("no template at " + path);
        return nullptr;
    }
    Template copy = *t;  // the builder may register templates
    return &Copy(copy, parent);
}

}  // namespace engine
