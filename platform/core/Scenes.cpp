#include "Scenes.h"

#include <map>
#include <vector>

#include "Log.h"
#include "World.h"

namespace engine {

namespace {

struct SceneDef {
    SceneInfo info;
    std::function<void()> build;
};

struct SceneState {
    std::vector<SceneDef> scenes;
    SceneInfo active;
    std::map<int, std::function<void(const SceneInfo&)>> listeners;
    int nextListener = 1;
};

SceneState& State() {
    static SceneState state;
    return state;
}

const SceneDef* FindByName(const std::string& name) {
    for (auto& s : State().scenes) {
        if (s.info.name == name) return &s;
    }
    return nullptr;
}

const SceneDef* FindByIndex(int index) {
    for (auto& s : State().scenes) {
        if (s.info.buildIndex == index) return &s;
    }
    return nullptr;
}

void LoadDef(const SceneDef& def) {
    SceneInfo info = def.info;
    auto build = def.build;
    World& world = World::Get();
    world.ClearScene();
    State().active = info;
    {
        BuildBatch batch;
        build();
    }
    auto listeners = State().listeners;
    for (auto& [id, fn] : listeners) fn(info);
}

}  // namespace

void Scenes::Register(const std::string& name, int buildIndex, std::function<void()> build) {
    auto& scenes = State().scenes;
    for (auto& s : scenes) {
        if (s.info.name == name) {
            s = SceneDef{{name, buildIndex}, std::move(build)};
            return;
        }
    }
    scenes.push_back(SceneDef{{name, buildIndex}, std::move(build)});
}

bool Scenes::Exists(const std::string& name) { return FindByName(name) != nullptr; }

void Scenes::Load(const std::string& name) {
    if (!FindByName(name)) {
        Log::Error("no scene named " + name);
        return;
    }
    World::Get().AtEndOfFrame([name] {
        if (const SceneDef* def = FindByName(name)) LoadDef(*def);
    });
}

void Scenes::Load(int buildIndex) {
    const SceneDef* def = FindByIndex(buildIndex);
    if (!def) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Load(def->info.name);
}

void Scenes::StepAsync(std::shared_ptr<AsyncLoad> load, const std::string& name) {
    World::Get().AtEndOfFrame([load, name] {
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
        load->progress_ = 1.0f;
        load->done_ = true;
        LoadDef(*def);
    });
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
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

const SceneInfo& Scenes::Active() { return State().active; }

Scenes::ListenerId Scenes::AddLoadedListener(std::function<void(const SceneInfo&)> listener) {
    int id = State().nextListener++;
    State().listeners[id] = std::move(listener);
    return id;
}

void Scenes::RemoveLoadedListener(ListenerId id) { State().listeners.erase(id); }

void Scenes::Reset() { State() = SceneState{}; }

}  // namespace engine
