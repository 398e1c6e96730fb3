#pragma once
// Scenes are named builders with a build index, a part of the world they build into. Loading
// one clears every object not kept across scenes, builds the new scene in one batch and tells
// the listeners.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// The handle of an asynchronous load: progress climbs over a few frames to 0.9 and
// the scene is switched in at the end of the first frame after that where activation is allowed.
class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowActivation = true;

private:
    friend class Scenes;
    float progress_ = 0;
    bool done_ = false;
};

class Scenes {
public:
    using Builder = std::function<void(World&)>;

    explicit Scenes(World& world) : world_(world) {}
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    void Register(const std::string& name, int buildIndex, Builder build);
    bool Exists(const std::string& name) const;
    // Loads at the end of this frame. Unknown names log an error and change nothing.
    void Load(const std::string& name);
    void Load(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
    // Loads at once (start-up and tests).
    void LoadNow(const std::string& name);
    const SceneInfo& Active() const { return active_; }

    using ListenerId = int;
    ListenerId AddLoadedListener(std::function<void(const SceneInfo&)> listener);
    void RemoveLoadedListener(ListenerId id);

private:
    struct SceneDef {
        SceneInfo info;
        Builder build;
    };
    const SceneDef* FindByName(const std::string& name) const;
    const SceneDef* FindByIndex(int index) const;
    void LoadDef(const SceneDef& def);
    void StepAsync(std::shared_ptr<AsyncLoad> load, const std::string& name);

    World& world_;
    std::vector<SceneDef> scenes_;
    SceneInfo active_;
    std::map<int, std::function<void(const SceneInfo&)>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
