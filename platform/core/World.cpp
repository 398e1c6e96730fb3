#include "World.h"

#include <algorithm>

#include "Log.h"

namespace engine {

World::World() = default;

World::~World() { Reset(); }

int World::NextPartId() {
    // Only numbers the part types; each world keeps its own parts.
    static int next = 0;
    return next++;
}

void World::DropParts() {
    while (!parts_.empty()) {
        auto last = std::move(parts_.back());
        parts_.pop_back();
        partsById_[static_cast<size_t>(last.first)] = nullptr;
        last.second.reset();
    }
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    objects_.push_back(std::move(owned));
    tags_[object.tag.Text()].Add(object);
    if (parent) object.transform().SetParent(parent, false);
    if (batchDepth_ > 0) {
        batch_.emplace_back(&object);
    } else {
        object.inWorld_ = true;  // no components yet, so no hooks to run
    }
    return object;
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    destroyQueue_.push_back({Ref<SceneObject>(&object), time_.GameTime() + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component& component) {
    Ref<Component> ref(&component);
    endOfFrame_.push_back([this, ref] {
        Component* c = ref.Get();
        if (!c) return;
        SceneObject& owner = c->sceneObject();
        Stop(*c);
        if (c->created_) c->OnDestroy();
        auto& list = owner.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    });
}

void World::KeepAcrossScenes(SceneObject& object) {
    SceneObject& root = object.transform().Root().sceneObject();
    if (!IsKeptAcrossScenes(root)) kept_.emplace_back(&root);
}

bool World::IsKeptAcrossScenes(const SceneObject& object) const {
    const SceneObject& root = const_cast<SceneObject&>(object).transform().Root().sceneObject();
    return std::any_of(kept_.begin(), kept_.end(), [&](const Ref<SceneObject>& r) { return r.Get() == &root; });
}

SceneObject* World::Find(const std::string& name) const {
    ++scans_;
    for (auto& o : objects_) {
        if (o->name == name && !o->IsDestroyed() && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    auto it = tags_.find(tag);
    if (it == tags_.end()) return nullptr;
    for (SceneObject* o : it->second.Items()) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy()) return o;
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    auto it = tags_.find(tag);
    if (it == tags_.end()) return out;
    for (SceneObject* o : it->second.Items()) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy()) out.push_back(o);
    }
    return out;
}

void World::Tagged(SceneObject& object, const std::string& from, const std::string& to) {
    if (auto it = tags_.find(from); it != tags_.end()) it->second.Remove(object);
    tags_[to].Add(object);
}

void World::Untagged(SceneObject& object) {
    if (auto it = tags_.find(object.tag.Text()); it != tags_.end()) it->second.Remove(object);
}

std::vector<SceneObject*> World::Roots() const {
    ++scans_;
    std::vector<SceneObject*> out;
    for (auto& o : objects_) {
        if (!o->transform().Parent() && !o->IsDestroyed()) out.push_back(o.get());
    }
    return out;
}

void World::AddToTypeList(Component& c) {
    auto [it, fresh] = typeIds_.try_emplace(std::type_index(typeid(c)), static_cast<int32_t>(typeLists_.size()));
    if (fresh) typeLists_.emplace_back();
    c.typeList_ = it->second;
    typeLists_[static_cast<size_t>(c.typeList_)].Add(c);
}

const std::vector<int32_t>& World::ListsFor(std::type_index type, bool (*matches)(const Component&)) const {
    TypeQuery& q = queries_[type];
    for (; q.typesSeen < typeLists_.size(); ++q.typesSeen) q.undecided.push_back(static_cast<int32_t>(q.typesSeen));
    // A type is matched through one of its components; one with none has nothing to give yet
    // and is looked at again once it has.
    for (size_t i = 0; i < q.undecided.size();) {
        const int32_t id = q.undecided[i];
        const auto& items = typeLists_[static_cast<size_t>(id)].Items();
        if (items.empty()) {
            ++i;
            continue;
        }
        if (matches(*items.front())) q.lists.push_back(id);
        q.undecided[i] = q.undecided.back();
        q.undecided.pop_back();
    }
    return q.lists;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& ref : batch) {
        if (SceneObject* o = ref.Get()) o->inWorld_ = true;
    }
    // Every object of the batch has its first step before anything else runs.
    for (auto& ref : batch) {
        if (SceneObject* o = ref.Get()) Enter(*o);
    }
}

void World::Enter(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (object.destroyed_ || !object.ActiveInHierarchy()) return;
        Wake(*object.components_[i]);
    }
}

void World::Wake(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    if (c.enabled_ && !c.live_ && c.owner_->ActiveInHierarchy()) {
        c.live_ = true;
        ++changes_;
        NoteLive(c);
        c.OnEnable();
    }
}

void World::PutToSleep(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    ++changes_;
    NoteDormant();
    c.OnDisable();
}

void World::Stop(Component& c) {
    StopSequences(c);
    CancelInvokes(c);
    PutToSleep(c);
}

World::SystemId World::AddSystem(FrameStage stage, std::function<void()> fn) {
    systems_.push_back({nextSystemId_, stage, std::move(fn)});
    return nextSystemId_++;
}

void World::RemoveSystem(SystemId id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; }),
                   systems_.end());
}

void World::AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

void World::RunStage(FrameStage stage) {
    // A system may add or remove systems; walk a copy of the ids.
    std::vector<SystemId> ids;
    for (auto& s : systems_) {
        if (s.stage == stage) ids.push_back(s.id);
    }
    for (SystemId id : ids) {
        auto it = std::find_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; });
        if (it != systems_.end()) {
            auto fn = it->fn;
            fn();
        }
    }
}

bool World::ByOrder(const Component* a, const Component* b) { return a->order_ < b->order_; }

void World::NoteLive(Component& c) {
    if (!c.started_) {
        if (c.waitingSlot_ < 0) {
            c.waitingSlot_ = static_cast<int32_t>(waiting_.size());
            waiting_.push_back(&c);
        }
        return;
    }
    if (!c.scheduled_ && c.pendingSlot_ < 0) {
        c.pendingSlot_ = static_cast<int32_t>(pending_.size());
        pending_.push_back(&c);
    }
}

void World::NoteDormant() { hooksStale_ = true; }

void World::Forget(Component& c) {
    if (c.typeList_ >= 0) typeLists_[static_cast<size_t>(c.typeList_)].Remove(c);
    if (c.waitingSlot_ >= 0) waiting_[static_cast<size_t>(c.waitingSlot_)] = nullptr;
    if (c.pendingSlot_ >= 0) pending_[static_cast<size_t>(c.pendingSlot_)] = nullptr;
    for (int k = 0; k < 3; ++k) {
        if (c.hookSlot_[k] >= 0) hooks_[k][static_cast<size_t>(c.hookSlot_[k])] = nullptr;
    }
}

// The snapshot of the frame: components that went dormant or proved not to use a hook leave
// its list, those started and live since the last one join it in object order. Work is only
// done when something changed.
void World::Schedule() {
    const uint8_t bits[3] = {kUpdateHook, kPhysicsHook, kLateHook};
    if (hooksStale_) {
        hooksStale_ = false;
        for (int k = 0; k < 3; ++k) {
            auto& list = hooks_[k];
            size_t kept = 0;
            for (Component* c : list) {
                if (!c) continue;
                if (!c->live_ || (c->unusedHooks_ & bits[k])) {
                    c->hookSlot_[k] = -1;
                    if (!c->live_) c->scheduled_ = false;
                    continue;
                }
                c->hookSlot_[k] = static_cast<int32_t>(kept);
                list[kept++] = c;
            }
            list.resize(kept);
        }
    }
    if (pending_.empty()) return;
    std::vector<Component*> joining;
    for (Component* c : pending_) {
        if (!c) continue;
        c->pendingSlot_ = -1;
        if (c->live_ && c->started_ && !c->scheduled_) {
            c->scheduled_ = true;
            joining.push_back(c);
        }
    }
    pending_.clear();
    std::sort(joining.begin(), joining.end(), ByOrder);
    for (int k = 0; k < 3; ++k) {
        auto& list = hooks_[k];
        const size_t before = list.size();
        for (Component* c : joining) {
            if (!(c->unusedHooks_ & bits[k]) && c->hookSlot_[k] < 0) list.push_back(c);
        }
        if (list.size() == before) continue;
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(before), list.end(), ByOrder);
        for (size_t i = 0; i < list.size(); ++i) list[i]->hookSlot_[k] = static_cast<int32_t>(i);
    }
}

// Calls one hook on its list as the snapshot left it: one that joins meanwhile waits for the
// next frame, one that went dormant is passed over, one destroyed is a hole.
template <class Hook>
void World::RunHook(int list, uint8_t bit, Hook hook) {
    auto& items = hooks_[list];
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c || !c->live_) continue;
        hook(*c);
        if (items[i] == c && (c->unusedHooks_ & bit)) hooksStale_ = true;
    }
}

// One frame.
//   in:    the real frame time (measured, or fixed when headless)
//   state: time, the physics accumulator, every object, sequence, delayed call and system
//   out:   hooks run in this order —
//          1 host answers, 2 input, 3 OnStart of components not started,
//          4 whole physics steps (PhysicsUpdate, the physics system, its callbacks),
//          5 Update, sequences, delayed calls, tweens (AfterSequences), LateUpdate,
//          6 destructions and scene loads, 7 drawing.
// Frame time is clamped to 1/3 s; catch-up is capped at kMaxPhysicsStepsPerFrame steps.
void World::Frame(float realSeconds) {
    Time& t = time_;
    float real = std::clamp(realSeconds, 0.0f, Time::kMaxFrameTime);
    ++t.frameCount_;
    t.realFrameSeconds_ = real;
    t.deltaTime_ = real * t.gameSpeed_;
    t.realTime_ += real;
    t.gameTime_ += t.deltaTime_;

    RunStage(FrameStage::HostMessages);
    RunStage(FrameStage::Input);
    RunStarts();
    // One snapshot for the rest of the frame: only started components get the per-frame hooks
    // (one made during this frame starts, and so updates, from the next), each checked for
    // still being live.
    Schedule();
    RunPhysics(t.deltaTime_);
    RunHook(0, kUpdateHook, [](Component& c) { c.Update(); });
    RunSequences();
    RunDelayed();
    RunStage(FrameStage::AfterSequences);
    RunHook(2, kLateHook, [](Component& c) { c.LateUpdate(); });
    RunEndOfFrame();
    RunStage(FrameStage::Draw);
}

// Those waiting when the frame began start now, in object order; one that goes live meanwhile
// waits for the next frame.
void World::RunStarts() {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), nullptr), waiting_.end());
    if (waiting_.empty()) return;
    std::sort(waiting_.begin(), waiting_.end(), ByOrder);
    for (size_t i = 0; i < waiting_.size(); ++i) waiting_[i]->waitingSlot_ = static_cast<int32_t>(i);
    const size_t count = waiting_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = waiting_[i];
        if (!c) continue;
        waiting_[i] = nullptr;
        c->waitingSlot_ = -1;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        Ref<Component> alive(c);
        c->OnStart();
        if (alive && c->live_) NoteLive(*c);  // to its hooks from this frame's snapshot
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i]) waiting_[i]->waitingSlot_ = static_cast<int32_t>(i);
    }
}

void World::RunPhysics(float scaledSeconds) {
    physicsAccumulator_ += scaledSeconds;
    int steps = 0;
    while (physicsAccumulator_ >= Time::kPhysicsStep - 1e-6 && steps < kMaxPhysicsStepsPerFrame) {
        time_.inPhysics_ = true;
        RunHook(1, kPhysicsHook, [](Component& c) { c.PhysicsUpdate(); });
        RunStage(FrameStage::PhysicsStep);
        time_.inPhysics_ = false;
        physicsAccumulator_ -= Time::kPhysicsStep;
        ++steps;
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;  // drop what cannot be caught up
    physicsStepsLastFrame = steps;
}

void World::StartSequence(Component& owner, Task task) {
    if (!task.Valid()) return;
    if (!owner.owner_ || owner.owner_->IsDestroyed() || !owner.owner_->ActiveInHierarchy()) {
        Log::Warning("sequence not started: " + owner.Name() + " is inactive");
        return;
    }
    auto running = std::make_unique<Running>();
    running->owner = &owner;
    running->ownerRef = Ref<Component>(&owner);
    running->handle = task.Release();
    Running* r = running.get();
    sequences_.push_back(std::move(running));
    r->running = true;
    bool done = StepTask(r->handle, time_);
    r->running = false;
    if (done) r->stopped = true;
}

void World::StopSequences(const Component& owner) {
    for (auto& s : sequences_) {
        if (s->owner == &owner) s->stopped = true;
    }
}

void World::RunSequences() {
    size_t count = sequences_.size();  // sequences started now run from the next frame
    for (size_t i = 0; i < count; ++i) {
        Running* s = sequences_[i].get();
        if (s->stopped) continue;
        if (!s->ownerRef) {
            s->stopped = true;
            continue;
        }
        s->running = true;
        bool done = StepTask(s->handle, time_);
        s->running = false;
        if (done) s->stopped = true;
    }
    auto it = std::remove_if(sequences_.begin(), sequences_.end(), [](const std::unique_ptr<Running>& s) {
        if (!s->stopped || s->running) return false;
        s->handle.destroy();
        return true;
    });
    sequences_.erase(it, sequences_.end());
}

void World::Invoke(Component& owner, std::function<void()> fn, float seconds, bool realTime) {
    double now = realTime ? time_.RealTime() : time_.GameTime();
    delayed_.push_back(std::make_unique<Delayed>(Delayed{Ref<Component>(&owner), std::move(fn), now + seconds, realTime}));
}

void World::CancelInvokes(const Component& owner) {
    for (auto& d : delayed_) {
        if (d->owner.Get() == &owner) d->stopped = true;
    }
}

void World::RunDelayed() {
    size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        Delayed* d = delayed_[i].get();
        if (d->stopped) continue;
        if (!d->owner) {
            d->stopped = true;
            continue;
        }
        double now = d->realTime ? time_.RealTime() : time_.GameTime();
        if (now + 1e-9 >= d->due) {
            d->stopped = true;
            auto fn = std::move(d->fn);
            fn();
        }
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](auto& d) { return d->stopped; }),
                   delayed_.end());
}

void World::RunEndOfFrame() {
    double now = time_.GameTime();
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) (p.due <= now + 1e-9 ? due : later).push_back(p);
    destroyQueue_ = std::move(later);
    for (auto& p : due) {
        if (SceneObject* o = p.object.Get()) DestroyNow(*o);
    }
    // Work queued while this runs (an async load asking again) waits for the next frame.
    auto work = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& fn : work) fn();
}

void World::DestroyNow(SceneObject& object) {
    if (object.destroyed_) return;
    // Children first, each object's hooks in component order.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (Transform* child : o->transform().Children()) stack.push_back(&child->sceneObject());
    }
    std::reverse(order.begin(), order.end());
    for (SceneObject* o : order) {
        o->destroyed_ = true;
        ++changes_;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            Stop(c);
            if (c.created_) c.OnDestroy();
        }
    }
    object.transform().Detach();
    for (SceneObject* o : order) o->transform().children_.clear();
    auto isDoomed = [](const std::unique_ptr<SceneObject>& p) { return p->destroyed_; };
    // Move out first: destructors may look up the world.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    for (auto& p : objects_) {
        if (isDoomed(p)) doomed.push_back(std::move(p));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Sequences of the doomed components may hold their frames; drop those not running.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const std::unique_ptr<Running>& s) {
                                        if (!s->stopped || s->running) return false;
                                        s->handle.destroy();
                                        return true;
                                    }),
                     sequences_.end());
    doomed.clear();
}

void World::ClearScene() {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* r : Roots()) {
        if (!IsKeptAcrossScenes(*r)) roots.emplace_back(r);
    }
    for (auto& ref : roots) {
        if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const PendingDestroy& p) { return !p.object; }),
                        destroyQueue_.end());
    // A scene's physics starts afresh, so a level plays the same however it was entered.
    physicsAccumulator_ = 0;
}

void World::Quit() {
    for (auto& o : objects_) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_) c.OnQuit();
        }
    }
    kept_.clear();
    ClearScene();
}

void World::Reset() {
    // No hooks run: the things they would touch (a test's locals) may be gone already.
    for (auto& s : sequences_) s->handle.destroy();
    sequences_.clear();
    for (auto& o : objects_) o->destroyed_ = true;
    auto doomed = std::move(objects_);
    objects_.clear();
    doomed.clear();
    kept_.clear();
    delayed_.clear();
    destroyQueue_.clear();
    endOfFrame_.clear();
    systems_.clear();
    for (auto& list : hooks_) list.clear();
    pending_.clear();
    waiting_.clear();
    hooksStale_ = false;
    batch_.clear();
    batchDepth_ = 0;
    physicsAccumulator_ = 0;
    physicsStepsLastFrame = 0;
    DropParts();
    // After the parts, which may still call on these as they go. The creation numbers go on
    // counting: the lists by type and by tag stay in order without a sort.
    time_ = Time{};
    random_ = Random{};
    clock_ = Clock{};
    application_ = Application{};
    assets_ = Assets{};
    resources_.Clear();
}

}  // namespace engine
