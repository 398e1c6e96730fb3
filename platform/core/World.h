#pragma once
// The world: owner of every scene object, its subsystems (its parts), the frame loop and the
// scheduler of timed sequences and delayed calls. Worlds are values: several can live side by
// side, each with its own objects and parts.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Application.h"
#include "Assets.h"
#include "Clock.h"
#include "Component.h"
#include "Object.h"
#include "OrderedList.h"
#include "Random.h"
#include "Resources.h"
#include "SceneObject.h"
#include "Sequence.h"
#include "Time.h"

namespace engine {

// Where an outside system (host queue, input, physics, tweens, drawing) runs in a frame.
enum class FrameStage { HostMessages, Input, PhysicsStep, AfterSequences, Draw };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A subsystem of this world (input, physics, the UI, ...): made on first use, from the
    // world when it takes one, and dropped with the world or its reset, newest first, after
    // the objects (whose components may still call on it as they go).
    template <class T>
    T& Part();
    // The part if it was made, without making it.
    template <class T>
    T* PartIfMade() const;

    // The core subsystems, the world's own: its frame time, random source, wall clock (which
    // tests pin), the application's state, the game's data folder and the resources by path.
    // A reset gives fresh ones.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Application& application() { return application_; }
    Assets& assets() { return assets_; }
    Resources& resources() { return resources_; }

    // Objects.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Removed at the end of the frame in which the delay runs out, children first.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    void KeepAcrossScenes(SceneObject& object);
    bool IsKeptAcrossScenes(const SceneObject& object) const;

    // Look-ups over active objects only. By tag and by component type they read the world's
    // lists (objects of each tag, components of each type, in creation order); by name, and
    // Objects() and Roots(), walk every object, and count as a scan.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    // Every component of a type (or derived from it) in object order, optionally on inactive
    // objects too.
    template <class T>
    std::vector<T*> FindAllComponents(bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const {
        ++scans_;
        return objects_;
    }
    std::vector<SceneObject*> Roots() const;
    // How many times the world's objects were walked one by one since it began: per-frame
    // code should not (the frame benchmark reads it).
    uint64_t Scans() const { return scans_; }
    // Goes up whenever a component goes live or dormant or an object is destroyed: what was
    // worked out from the world's active parts (the UI's hit list) may be out of date.
    uint64_t Changes() const { return changes_; }

    // Objects made inside a batch get their first step together when the outermost
    // batch ends, so every object of one load is created before any is started.
    void BeginBatch();
    void EndBatch();

    // One frame of the loop; realSeconds is the measured (or fixed) frame time.
    void Frame(float realSeconds);

    // Outside systems hook into the frame; the physics hook runs once per physics step.
    using SystemId = int;
    SystemId AddSystem(FrameStage stage, std::function<void()> fn);
    void RemoveSystem(SystemId id);

    // Things to carry out at step 6 of the frame (scene loads use this).
    void AtEndOfFrame(std::function<void()> fn);

    // Destroys every object not kept across scenes, running their hooks, and drops the physics
    // time not yet stepped.
    void ClearScene();
    // Runs OnQuit everywhere, then destroys everything (the world can be used again).
    void Quit();
    // Drops every object (without running hooks), system, sequence, timer and part and
    // starts the core subsystems afresh: a fresh world for tests. Handles of the objects
    // dropped read empty.
    void Reset();

    // Used by Component.
    void StartSequence(Component& owner, Task task);
    void StopSequences(const Component& owner);
    void Invoke(Component& owner, std::function<void()> fn, float seconds, bool realTime);
    void CancelInvokes(const Component& owner);

    int physicsStepsLastFrame = 0;
    static constexpr int kMaxPhysicsStepsPerFrame = 17;  // a clamped frame of 1/3 s

    // The frame loop's own lists (used by Component and SceneObject): a component that went
    // live waits for its start, a started one joins the list of each hook it has.
    static constexpr uint8_t kUpdateHook = 1, kPhysicsHook = 2, kLateHook = 4;
    void NoteLive(Component& c);
    void NoteDormant();
    void Forget(Component& c);

    // The component lifecycle's two steps, for every caller (loads, copies, activation,
    // enabling, destruction): the first step (OnCreate once, then OnEnable when enabled on an
    // active object) and going dormant (OnDisable).
    void Wake(Component& c);
    void PutToSleep(Component& c);
    // Going dormant for good, or with the object: its sequences and delayed calls stop too.
    void Stop(Component& c);

    // The world's lists of objects by tag (used by SceneObject).
    void Tagged(SceneObject& object, const std::string& from, const std::string& to);
    void Untagged(SceneObject& object);

private:
    friend class SceneObject;

    struct PartHolder {
        virtual ~PartHolder() = default;
    };
    template <class T>
    struct PartOf final : PartHolder {
        template <class... Args>
        explicit PartOf(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    static int NextPartId();
    template <class T>
    static int PartId() {
        static const int id = NextPartId();
        return id;
    }
    void DropParts();
    // Before the objects, so that it outlives every one that has a slot in it.
    Handles handles_;
    std::vector<PartHolder*> partsById_;                 // by PartId, null when not made
    std::vector<std::pair<int, std::unique_ptr<PartHolder>>> parts_;  // in the order made

    using TypeList = OrderedList<Component, &Component::typeSlot_, &Component::order_>;
    using TagList = OrderedList<SceneObject, &SceneObject::tagSlot_, &SceneObject::serial_>;
    // The lists of the concrete types that are T or derive from it.
    struct TypeQuery {
        std::vector<int32_t> lists;
        std::vector<int32_t> undecided;  // types not matched yet, for want of a component
        size_t typesSeen = 0;
    };
    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    const std::vector<int32_t>& ListsFor(std::type_index type, bool (*matches)(const Component&)) const;
    void AddToTypeList(Component& c);

    struct Running {
        Component* owner;
        Ref<Component> ownerRef;
        Task::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    struct Delayed {
        Ref<Component> owner;
        std::function<void()> fn;
        double due;
        bool realTime;
        bool stopped = false;
    };
    struct PendingDestroy {
        Ref<SceneObject> object;
        double due;  // game time
    };
    struct System {
        SystemId id;
        FrameStage stage;
        std::function<void()> fn;
    };

    void RunStage(FrameStage stage);
    void RunStarts();
    void Schedule();  // brings the hook lists up to date: the frame's snapshot
    static bool ByOrder(const Component* a, const Component* b);
    template <class Hook>
    void RunHook(int list, uint8_t bit, Hook hook);
    void RunPhysics(float scaledSeconds);
    void RunSequences();
    void RunDelayed();
    void RunEndOfFrame();
    void DestroyNow(SceneObject& object);
    void Enter(SceneObject& object);  // first step for an object made outside a batch
    // Before objects_: components leaving with the objects still take themselves off.
    mutable std::vector<TypeList> typeLists_;
    std::unordered_map<std::type_index, int32_t> typeIds_;
    mutable std::unordered_map<std::type_index, TypeQuery> queries_;
    mutable std::unordered_map<std::string, TagList> tags_;
    // Each list is in object order (creation order, then component order); holes are null.
    std::vector<Component*> hooks_[3];  // Update, PhysicsUpdate, LateUpdate
    std::vector<Component*> pending_;   // started and live, joining the hook lists at the next snapshot
    std::vector<Component*> waiting_;   // live, not started
    bool hooksStale_ = false;           // an entry went dormant or found its hook unused

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<SceneObject>> kept_;
    std::vector<Ref<SceneObject>> batch_;
    int batchDepth_ = 0;
    std::vector<std::unique_ptr<Running>> sequences_;
    std::vector<std::unique_ptr<Delayed>> delayed_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<System> systems_;
    SystemId nextSystemId_ = 1;
    double physicsAccumulator_ = 0;
    uint64_t lastSerial_ = 0;  // the newest object's creation number
    Time time_;
    Random random_;
    Clock clock_;
    Application application_;
    Assets assets_;
    Resources resources_;
    mutable uint64_t scans_ = 0;
    uint64_t changes_ = 0;
};

template <class T>
T& World::Part() {
    const int id = PartId<T>();
    if (static_cast<size_t>(id) < partsById_.size() && partsById_[static_cast<size_t>(id)]) {
        return static_cast<PartOf<T>*>(partsById_[static_cast<size_t>(id)])->value;
    }
    std::unique_ptr<PartOf<T>> made;
    if constexpr (std::is_constructible_v<T, World&>) {
        made = std::make_unique<PartOf<T>>(*this);
    } else {
        made = std::make_unique<PartOf<T>>();
    }
    T& value = made->value;
    if (partsById_.size() <= static_cast<size_t>(id)) partsById_.resize(static_cast<size_t>(id) + 1, nullptr);
    partsById_[static_cast<size_t>(id)] = made.get();
    parts_.emplace_back(id, std::move(made));
    return value;
}

template <class T>
T* World::PartIfMade() const {
    const int id = PartId<T>();
    if (static_cast<size_t>(id) >= partsById_.size() || !partsById_[static_cast<size_t>(id)]) return nullptr;
    return &static_cast<PartOf<T>*>(partsById_[static_cast<size_t>(id)])->value;
}

template <class T>
std::vector<T*> World::FindAllComponents(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>);
    std::vector<T*> out;
    const std::vector<int32_t>& lists = ListsFor(typeid(T), &IsA<T>);
    for (int32_t id : lists) {
        const size_t before = out.size();
        for (Component* c : typeLists_[static_cast<size_t>(id)].Items()) {
            const SceneObject& o = *c->owner_;
            if (o.IsDestroyed() || (!includeInactive && !o.ActiveInHierarchy())) continue;
            out.push_back(static_cast<T*>(c));
        }
        if (before > 0 && out.size() > before) {
            std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                               [](const T* a, const T* b) {
                                   return static_cast<const Component*>(a)->order_ < static_cast<const Component*>(b)->order_;
                               });
        }
    }
    return out;
}

template <class T>
T* World::FindComponent(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>);
    Component* first = nullptr;
    for (int32_t id : ListsFor(typeid(T), &IsA<T>)) {
        for (Component* c : typeLists_[static_cast<size_t>(id)].Items()) {
            if (first && c->order_ > first->order_) break;
            const SceneObject& o = *c->owner_;
            if (o.IsDestroyed() || (!includeInactive && !o.ActiveInHierarchy())) continue;
            first = c;
            break;
        }
    }
    return static_cast<T*>(first);
}

// RAII form of BeginBatch / EndBatch.
class BuildBatch {
public:
    explicit BuildBatch(World& world) : world_(world) { world_.BeginBatch(); }
    ~BuildBatch() { world_.EndBatch(); }
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

private:
    World& world_;
};

}  // namespace engine
