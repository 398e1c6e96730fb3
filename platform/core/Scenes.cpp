/*
 * Keeps the list of registered scenes and switches the world from one to another. The deferred
 * loads queue a callback for the end of the frame, while LoadNow switches inside the call; both
 * end in LoadDef, which clears, builds and then notifies. Queued work carries the scene's name
 * instead of a pointer, since registering a scene can move the list's elements.
 */
#include "Scenes.h"

#include <algorithm>

#include "Log.h"
#include "World.h"

namespace engine {

const Scenes::SceneDef* Scenes::FindByName(const std::string& name) const {
    for (const auto& s : scenes_) {
        if (s.info.name == name) return &s;
    }
    return nullptr;
}

const Scenes::SceneDef* Scenes::FindByIndex(int index) const {
    // Indexes may repeat, unlike names; the scene registered first wins.
    for (const auto& s : scenes_) {
        if (s.info.buildIndex == index) return &s;
    }
    return nullptr;
}

void Scenes::LoadDef(const SceneDef& def) {
    // Copies: the builder may register scenes, and a listener may remove itself.
    SceneInfo info = def.info;
    Builder build = def.build;
    world_.ClearScene();
    // Set before the build, so the builder already sees the new scene as the active one.
    active_ = info;
    {
        // The inner scope ends the batch before any listener is told.
        BuildBatch batch(world_);
        build(world_);
    }
    // Ids grow, so listeners run in the order they were added. One removed during this pass is
    // still called, as the copy holds it.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(info);
}

void Scenes::Register(const std::string& name, int buildIndex, Builder build) {
    for (auto& s : scenes_) {
        if (s.info.name == name) {
            // Registering a known name replaces its index and builder in place, which keeps names
            // unique.
            s = SceneDef{{name, buildIndex}, std::move(build)};
            return;
        }
    }
    scenes_.push_back(SceneDef{{name, buildIndex}, std::move(build)});
}

bool Scenes::Exists(const std::string& name) const { return FindByName(name) != nullptr; }

void Scenes::Load(const std::string& name) {
    if (!FindByName(name)) {
        Log::Error("no scene named " + name);
        return;
    }
    // Looked up again when the frame ends: the scene list may have changed by then.
    world_.AtEndOfFrame([this, name] {
        if (const SceneDef* def = FindByName(name)) LoadDef(*def);
    });
}

void Scenes::Load(int buildIndex) {
    const SceneDef* def = FindByIndex(buildIndex);
    if (!def) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // The index is resolved to a name now; giving that index to another scene later in the frame
    // does not redirect the load.
    Load(def->info.name);
}

void Scenes::StepAsync(std::shared_ptr<AsyncLoad> load, const std::string& name) {
    world_.AtEndOfFrame([this, load, name] {
        // Progress goes 0, 0.3, 0.6, 0.9 in three steps, so the fourth is the first that can
        // switch scenes. The cap makes it land exactly on 0.9f, which ends this branch.
        if (load->progress_ < 0.9f) {
            load->progress_ = std::min(0.9f, load->progress_ + 0.3f);
            StepAsync(load, name);
            return;
        }
        if (!load->allowActivation) {
            StepAsync(load, name);
            return;
        }
        const SceneDef* def = FindByName(name);
        if (!def) return;
        // Marked finished before the switch, so the builder and listeners already see the load as
        // done.
        load->progress_ = 1.0f;
        load->done_ = true;
        LoadDef(*def);
    });
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    // The caller gets a handle even for an unknown name, but it is never stepped and stays at 0.
    if (!FindByName(name)) {
        Log::Error("no scene named " + name);
        return load;
    }
    StepAsync(load, name);
    return load;
}

void Scenes::LoadNow(const std::string& name) {
    const SceneDef* def = FindByName(name);
    if (!def) {
        Log::Error("no scene named " + name);
        return;
    }
    LoadDef(*def);
}

Scenes::ListenerId Scenes::AddLoadedListener(std::function<void(const SceneInfo&)> listener) {
    int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void Scenes::RemoveLoadedListener(ListenerId id) { listeners_.erase(id); }

}  // namespace engine
