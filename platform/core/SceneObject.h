#pragma once
// A named node of the world with a tag, a layer, an own active flag, a transform
// and components. The world owns it; others keep Ref<SceneObject>.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "Transform.h"

namespace engine {

class Component;
class SceneObject;
class World;

// An object's layer: an int to read and write, and a write that changes it tells the
// object's components (OnLayerChanged), so that nobody has to read it again every step.
class ObjectLayer {
public:
    explicit ObjectLayer(SceneObject& owner) : owner_(&owner) {}
    ObjectLayer(const ObjectLayer&) = delete;
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = static_cast<int>(other); }
    ObjectLayer& operator=(int value);
    operator int() const { return value_; }

private:
    SceneObject* owner_;
    int value_ = 0;
};

// An object's tag: a text to read and write. The world keeps a list of the objects of each tag,
// so that finding one is not a walk over every object; a write moves the object between lists.
class ObjectTag {
public:
    explicit ObjectTag(SceneObject& owner) : owner_(&owner) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = other.value_; }
    ObjectTag& operator=(const std::string& value);
    ObjectTag& operator=(const char* value) { return *this = std::string(value); }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const std::string& Text() const { return value_; }
    bool operator==(const std::string& other) const { return value_ == other; }
    bool operator==(const char* other) const { return value_ == other; }
    friend std::string operator+(const std::string& a, const ObjectTag& b) { return a + b.value_; }
    friend std::string operator+(const char* a, const ObjectTag& b) { return a + b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag);

private:
    SceneObject* owner_;
    std::string value_ = "Untagged";
};

class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string objectName);
    ~SceneObject() override;

    // The world it lives in.
    World& world() const { return world_; }

    std::string name;
    ObjectTag tag{*this};
    ObjectLayer layer{*this};

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);
    bool HasTag(const std::string& t) const { return tag == t; }
    // True from the moment it is due to be destroyed (the end of this frame).
    bool IsDestroyed() const { return destroyed_; }
    // Survives scene loads (until quit).
    bool KeptAcrossScenes() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Itself first, then children depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void DestroyComponent(Component& component);

    // Runs hooks after a parent change (called by Transform).
    void HierarchyActivityMayHaveChanged(bool wasActive);
    // Drops the cached ActiveInHierarchy of this object and everything below it.
    void ForgetActivity();

private:
    friend class World;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    void ActivateTree();    // hooks for a subtree that became active
    void DeactivateTree();  // hooks for a subtree that became inactive
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World& world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool inWorld_ = false;  // its first step was allowed to run (not inside a build batch)
    mutable int8_t activeCache_ = -1;  // ActiveInHierarchy as last worked out; -1: work it out
    uint64_t serial_;                  // creation order: the order of the frame's hooks
    int32_t tagSlot_ = -1;             // its place in the world's list of its tag
    uint32_t nextComponent_ = 0;
};

// Shows or hides the object a reference names; nothing when it is gone (scene references
// that were never set, or objects destroyed since).
inline void SetActive(const Ref<SceneObject>& object, bool on) {
    if (SceneObject* o = object.Get()) o->SetActive(on);
}

}  // namespace engine

#include "Component.h"

namespace engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_) {
        if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_) {
        if (auto* t = As<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_.Children()) {
        child->sceneObject().Collect(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (T* found = t->sceneObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
