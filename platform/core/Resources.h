#pragma once
// One registry of resources by path ("UI/Canvas", "Sounds/Button"): templates, and any
// shared asset type (clips, pictures) that the other engine folders register.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class SceneObject;
class Transform;

// A named builder: copying it builds a fresh tree whose root is named name + "(Clone)".
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class Resources {
public:
    static void RegisterTemplate(const std::string& path, Template t);
    static const Template* FindTemplate(const std::string& path);

    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Assets()[std::type_index(typeid(T))][path] = std::move(asset);
    }
    // Null when nothing of that type is registered under the path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto& byType = Assets()[std::type_index(typeid(T))];
        auto it = byType.find(path);
        return it == byType.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // A loader per type, asked when Load finds nothing (the audio folder loads clips from disk).
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    template <class T>
    static std::shared_ptr<T> LoadOrCreate(const std::string& path) {
        if (auto found = Load<T>(path)) return found;
        auto it = Loaders().find(std::type_index(typeid(T)));
        if (it == Loaders().end()) return nullptr;
        auto made = std::static_pointer_cast<T>(it->second(path));
        if (made) Register<T>(path, made);
        return made;
    }

    static void Clear();

private:
    using AssetMap = std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>;
    using LoaderMap = std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>;
    static AssetMap& Assets();
    static LoaderMap& Loaders();
};

// Copies a template into the world under the parent; its components' first step runs
// when the whole tree is built.
SceneObject& Copy(const Template& t, Transform* parent = nullptr);
// Null, with an error line, when no template has that path.
SceneObject* Copy(const std::string& path, Transform* parent = nullptr);

}  // namespace engine
