#pragma once
// A world's registry of resources by path ("UI/Canvas", "Sounds/Button"): templates, and any
// shared asset type (clips, pictures) that the other engine folders register.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class SceneObject;
class Transform;
class World;

// A named builder: copying it builds a fresh tree whose root is named name + "(Clone)".
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class Resources {
public:
    void RegisterTemplate(const std::string& path, Template t) { templates_[path] = std::move(t); }
    const Template* FindTemplate(const std::string& path) const;

    template <class T>
    void Register(const std::string& path, std::shared_ptr<T> asset) {
        assets_[std::type_index(typeid(T))][path] = std::move(asset);
    }
    // Null when nothing of that type is registered under the path.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto& byType = assets_[std::type_index(typeid(T))];
        auto it = byType.find(path);
        return it == byType.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // A loader per type, asked when Load finds nothing (the audio folder loads clips from disk).
    template <class T>
    void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        loaders_[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    template <class T>
    std::shared_ptr<T> LoadOrCreate(const std::string& path) {
        if (auto found = Load<T>(path)) return found;
        auto it = loaders_.find(std::type_index(typeid(T)));
        if (it == loaders_.end()) return nullptr;
        auto made = std::static_pointer_cast<T>(it->second(path));
        if (made) Register<T>(path, made);
        return made;
    }

    void Clear();

private:
    std::map<std::string, Template> templates_;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> assets_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
};

// Copies a template into the world under the parent; its components' first step runs
// when the whole tree is built.
SceneObject& Copy(World& world, const Template& t, Transform* parent = nullptr);
// Null, with an error line, when the world has no template at that path.
SceneObject* Copy(World& world, const std::string& path, Transform* parent = nullptr);

}  // namespace engine
