#pragma once
// The player's best run of the level being played. Every try is watched from the level's
// start: the machine's pose each frame (and, once the input recording is wired, the inputs
// with each frame's time). A win that beats the stored best time keeps the time in the store
// and the run beside it in the data folder; the next try shows a ghost of the machine, without
// collider or shadow, driving the best run's poses alongside the player's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

// One frame of a run: game seconds since the level's start, which machine was driven (an
// index into the run's machine names) and where it stood.
struct RunPose {
    double t = 0;
    int machine = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RunFile {
    int level = 0;
    double seconds = 0;
    std::vector<std::string> machines;
    std::vector<RunPose> poses;
};

// The file of a level's best run in the world's data folder ("ghosts/level3.json").
std::string BestRunPath(engine::World& world, int level);
// Nothing (with a log line) when the file is missing or damaged; a damaged one is set aside
// ("level3.json.damaged") so that the next best run can take its place.
std::optional<RunFile> LoadBestRun(engine::World& world, int level);
// Written whole or not at all (a new file renamed over the old one), on a thread of its own so
// the frame of a win does not wait for the disk: turning a long run into text and syncing it
// took 3 to 80 ms. False when the data folder is unknown. A failure is logged once the write
// is finished (at the next read or write of a best run, or when the world ends).
bool SaveBestRun(engine::World& world, RunFile run, std::string inputRecordingJson);
// Waits for the best runs still being written (a read waits for them by itself).
void FinishBestRunWrites(engine::World& world);

// The frame loop's recording of this try, when it keeps one: the inputs and frame times from
// the level's first frame (`firstFrame`, the real time before it `realTimeBefore`), as a
// replay script's JSON text. With it a best run replays with --replay anywhere. A part of the
// world, set by whoever records its frames.
struct RunRecording {
    std::function<std::string(long firstFrame, double realTimeBefore)> tryRecording;
};

class BestRun : public engine::Component {
public:
    static constexpr engine::PerWorld<BestRun> instance{};

    // How see-through the ghost is drawn.
    float ghostAlpha = 0.35f;

    // The run's time and whether it beat the best, once the level is won.
    std::optional<double> wonIn;
    bool newBest = false;

    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The level is won now: its time is offered as the best, and the run kept when it is.
    void Won();
    engine::SceneObject* Ghost() const { return ghost_.Get(); }

private:
    int MachineIndex(const std::string& name);
    void ShowGhostAt(double t);
    void BuildGhostOf(const std::string& machineName);

    int level_ = 0;
    double startedAt_ = 0;
    long firstFrame_ = 0;
    double realTimeBefore_ = 0;
    RunFile run_;
    std::optional<RunFile> best_;
    size_t bestFrame_ = 0;
    int ghostMachine_ = -1;
    engine::Ref<engine::SceneObject> ghost_;
};

}  // namespace game
