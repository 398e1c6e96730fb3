#pragma once
// Behaviour attached to a scene object. The world calls the hooks in the frame order
// written above World::Frame; components override the ones they need.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "Object.h"
#include "Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    // The world its object lives in.
    World& world() const;
    const std::string& Name() const;

    // A disabled component gets no Update or physics hooks; its sequences keep running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // First step: when the object enters the world active (scene load, copy, activation).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Second step: once, before the first Update, after every object of its load had its first step.
    virtual void OnStart() {}
    // The frame calls these only on components that override them: the base versions tell the
    // world they are not used (so an override must not call them).
    virtual void Update();
    virtual void PhysicsUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Likewise the contact hooks: the physics world stops handing a component the contacts of a
    // hook once its base version has run.
    virtual void OnTriggerEnter(Collider&);
    virtual void OnTriggerStay(Collider&);
    virtual void OnTriggerExit(Collider&);
    virtual void OnCollisionEnter(const Collision&);
    virtual void OnQuit() {}
    // The object's layer was set to a new value.
    virtual void OnLayerChanged() {}

    enum ContactHook : uint8_t {
        kTriggerEnterHook = 1,
        kTriggerStayHook = 2,
        kTriggerExitHook = 4,
        kCollisionEnterHook = 8,
    };
    // False once the component has shown it does not override the hook.
    bool MayHear(ContactHook hook) const { return !(unheardContacts_ & hook); }

    // Runs the task at once up to its first wait, then once a frame until it ends.
    // It stops when the object is deactivated or destroyed.
    void StartSequence(Task task);
    void StopAllSequences();
    // Calls fn after the delay (game time, or real time); stopped like sequences.
    void Invoke(std::function<void()> fn, float seconds);
    void InvokeRealtime(std::function<void()> fn, float seconds);
    void CancelInvokes();

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    // The frame loop's bookkeeping: object order, hooks found unused, places in its lists.
    uint64_t order_ = 0;
    uint8_t unusedHooks_ = 0;
    uint8_t unheardContacts_ = 0;  // contact hooks found not overridden
    bool scheduled_ = false;  // in the world's hook lists
    int32_t hookSlot_[3] = {-1, -1, -1};
    int32_t pendingSlot_ = -1;
    int32_t waitingSlot_ = -1;
    int32_t typeList_ = -1;  // the world's list of its concrete type, and its place there
    int32_t typeSlot_ = -1;
    bool enabled_ = true;
    bool created_ = false;   // OnCreate has run
    bool live_ = false;      // OnEnable ran without a matching OnDisable
    bool started_ = false;   // OnStart has run
};

}  // namespace engine

#include "SceneObject.h"

namespace engine {
// The component as a T, or null, told by its exact type rather than by a cast: the UI's
// rectangles, pictures and groups are looked for on every object every frame, and a cast that
// fails walks the whole class tree. Whether a concrete type is a T is learnt once per type.
template <class T>
T* As(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else if constexpr (std::is_final_v<T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        static std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(*c);
        auto it = known.find(type);
        if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
        return it->second ? static_cast<T*>(c) : nullptr;
    }
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
