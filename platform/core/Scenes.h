#pragma once
// Scenes are named builders with a build index. Loading one clears every object
// not kept across scenes, builds the new scene in one batch and tells the listeners.
#include <functional>
#include <memory>
#include <string>

namespace engine {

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
    static void Register(const std::string& name, int buildIndex, std::function<void()> build);
    static bool Exists(const std::string& name);
    // Loads at the end of this frame. Unknown names log an error and change nothing.
    static void Load(const std::string& name);
    static void Load(int buildIndex);
    static std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
    // Loads at once (start-up and tests).
    static void LoadNow(const std::string& name);
    static const SceneInfo& Active();

    using ListenerId = int;
    static ListenerId AddLoadedListener(std::function<void(const SceneInfo&)> listener);
    static void RemoveLoadedListener(ListenerId id);

    // Forgets every scene and listener (tests).
    static void Reset();

private:
    static void StepAsync(std::shared_ptr<AsyncLoad> load, const std::string& name);
};

}  // namespace engine
