/*
 * Records a try at a level pose by pose, stores it as JSON when it sets a new best time, and moves
 * a see-through ghost along the stored one. OnStart takes the clock's zero and loads the stored
 * run; LateUpdate adds a pose and moves the ghost by that same clock; Won stops both and hands
 * over a copy of the run to be written. The writes sit in a part of the world, and both loading
 * and saving wait there for the earlier write first.
 */
#include "BestRun.h"

#include <filesystem>
#include <future>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/json/OutsideJson.h"
#include "platform/core/World.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/store/Store.h"
#include "progress/BestTimes.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The rename keeps the next load from meeting the same file. If it fails, the error is dropped and
// the file is refused again next time.
bool Refuse(const std::string& path, const std::string& why) {
    engine::Log::Warning("best run " + path + " " + why + "; it is set aside and no ghost is shown");
    std::error_code ec;
    fs::rename(path, path + ".damaged", ec);
    return false;
}

// A row is nine numbers in the order WriteBestRun puts them: [0.5, 0, 1, 2, 3, 1, 0, 0, 0] is
// machine 0 at (1, 2, 3), unturned (w comes first), half a second in. On false, pose may be partly
// filled.
bool ReadPose(const nlohmann::json& row, size_t machines, RunPose& pose) {
    if (!row.is_array() || row.size() != 9) return false;
    for (const auto& v : row) {
        if (!v.is_number()) return false;
    }
    pose.t = row[0].get<double>();
    pose.machine = row[1].get<int>();
    pose.position = {row[2].get<float>(), row[3].get<float>(), row[4].get<float>()};
    pose.rotation = glm::quat(row[5].get<float>(), row[6].get<float>(), row[7].get<float>(), row[8].get<float>());
    const float length = glm::length(pose.rotation);
    // The index must lie below the machine count because ShowGhostAt looks the name up unchecked.
    // Four zeros have length 0 and could not be normalized; a finite length also proves that each
    // part is finite.
    if (!std::isfinite(pose.t) || pose.machine < 0 || static_cast<size_t>(pose.machine) >= machines ||
        !std::isfinite(length) || length < 0.5f || !std::isfinite(glm::length(pose.position))) {
        return false;
    }
    pose.rotation = glm::normalize(pose.rotation);
    return true;
}

// Copies what `from` shows under `to`: the same nodes at the same local poses, each mesh drawn
// see-through in the ghost's tint; no body, collider, shadow or effect comes along.
void CopyLook(const engine::Transform& from, engine::Transform& to, float alpha) {
    for (int i = 0; i < from.ChildCount(); ++i) {
        const engine::Transform* child = from.GetChild(i);
        const engine::SceneObject& source = child->sceneObject();
        if (!source.ActiveSelf() || source.GetComponent<engine::ContactShadow>() ||
            source.GetComponent<engine::ParticleEmitter>()) {
            continue;
        }
        engine::SceneObject& copy = to.sceneObject().world().CreateObject(source.name, &to);
        copy.transform().SetLocalPosition(child->LocalPosition());
        copy.transform().SetLocalRotation(child->LocalRotation());
        copy.transform().SetLocalScale(child->LocalScale());
        if (const auto* renderer = source.GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh) {
            auto* drawn = copy.AddComponent<engine::MeshRenderer>();
            drawn->mesh = renderer->mesh;
            for (const auto& material : renderer->materials) {
                // The material is copied before tinting, since the real machine still draws with
                // the original. Red (1, 0, 0) becomes (0.875, 0.45, 0.5). An empty slot gets a
                // default material, so the slots keep their order.
                auto ghost = std::make_shared<engine::Material>(material ? *material : engine::Material{});
                const glm::vec3 tint(0.75f, 0.9f, 1.0f);
                ghost->color = glm::vec4(glm::mix(glm::vec3(ghost->color), tint, 0.5f), alpha);
                ghost->emission = glm::vec3(0.0f);
                drawn->materials.push_back(std::move(ghost));
            }
        }
        CopyLook(*child, copy.transform(), alpha);
    }
}

}  // namespace

std::string BestRunPath(engine::World& world, int level) {
    const std::string folder = world.application().DataFolder();
    if (folder.empty()) return {};
    return folder + "/ghosts/level" + std::to_string(level) + ".json";
}

std::optional<RunFile> LoadBestRun(engine::World& world, int level) {
    // A restart right after a win could otherwise read the file before the new run has replaced
    // it.
    FinishBestRunWrites(world);
    const std::string path = BestRunPath(world, level);
    std::error_code ec;
    // Having no file is normal before a first win, so nothing is logged or renamed.
    if (path.empty() || !fs::exists(path, ec)) return std::nullopt;
    std::string why;
    std::optional<nlohmann::json> read = engine::ReadJsonFile(path, why);
    if (!read) {
        Refuse(path, why);
        return std::nullopt;
    }
    const nlohmann::json& root = *read;
    const nlohmann::json* ghost = root.is_object() && root.contains("ghost") ? &root.at("ghost") : nullptr;
    if (!ghost || !ghost->is_object() || !root.contains("level") || !root.at("level").is_number_integer() ||
        root.at("level").get<int>() != level || !root.contains("seconds") || !root.at("seconds").is_number()) {
        Refuse(path, "cannot be read");
        return std::nullopt;
    }
    RunFile run;
    run.level = level;
    run.seconds = root.at("seconds").get<double>();
    const nlohmann::json& machines = ghost->value("machines", nlohmann::json());
    const nlohmann::json& poses = ghost->value("poses", nlohmann::json());
    if (!machines.is_array() || machines.empty() || !poses.is_array()) {
        Refuse(path, "has no machine or no poses");
        return std::nullopt;
    }
    for (const auto& name : machines) {
        if (!name.is_string()) {
            Refuse(path, "names a machine by no name");
            return std::nullopt;
        }
        run.machines.push_back(name.get<std::string>());
    }
    // Times may repeat but not go back, since the playback only steps forward. Starting at -1 lets
    // a first pose at 0 pass.
    double last = -1.0;
    for (const auto& row : poses) {
        RunPose pose;
        if (!ReadPose(row, run.machines.size(), pose) || pose.t < last) {
            Refuse(path, "holds a pose that cannot be one");
            return std::nullopt;
        }
        last = pose.t;
        run.poses.push_back(pose);
    }
    return run;
}

namespace {

// Text of the file, or why it could not be written (empty when written).
std::string WriteBestRun(const std::string& path, const RunFile& run, const std::string& inputRecordingJson) {
    nlohmann::json root = nlohmann::json::object();
    // Text that does not parse gives a discarded value, neither object nor array, and the run is
    // then kept without its inputs.
    if (!inputRecordingJson.empty()) {
        // A recording in the window keeps its frame times; one made headless only its events,
        // which replay at the headless frame time as they were played.
        nlohmann::json recording = nlohmann::json::parse(inputRecordingJson, nullptr, false);
        if (recording.is_object()) {
            root = std::move(recording);
        } else if (recording.is_array()) {
            root["events"] = std::move(recording);
            root["frame_us"] = nlohmann::json::array();
        }
    }
    // Set after the recording is taken over, so these replace any keys of the same name in it.
    root["level"] = run.level;
    root["seconds"] = run.seconds;
    nlohmann::json poses = nlohmann::json::array();
    for (const RunPose& p : run.poses) {
        poses.push_back({p.t, p.machine, p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x,
                         p.rotation.y, p.rotation.z});
    }
    root["ghost"] = {{"machines", run.machines}, {"poses", std::move(poses)}};
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string why;
    if (!engine::WriteFileAtomically(path, root.dump(), &why)) {
        return "the best run of level " + std::to_string(run.level) + " could not be kept: " + why;
    }
    return {};
}

}  // namespace

// The best runs being written, each on a thread of its own (the browser build has none: it
// writes at once, into memory). A part of the world, so the world's end waits for them; the
// log is written from the frame's thread only.
class BestRunWrites {
public:
    ~BestRunWrites() { Finish(); }
    void Start(std::string path, RunFile run, std::string recording) {
#ifdef __EMSCRIPTEN__
        std::promise<std::string> done;
        done.set_value(WriteBestRun(path, run, recording));
        running_.push_back(done.get_future());
#else
        // The task owns its path, run and recording, so nothing it reads can change or go away
        // while the game runs on.
        running_.push_back(std::async(std::launch::async, [path = std::move(path), run = std::move(run),
                                                           recording = std::move(recording)] {
            return WriteBestRun(path, run, recording);
        }));
#endif
    }
    void Finish() {
        for (auto& write : running_) {
            // get() blocks until that write is done and works once per future, which is why the
            // list is emptied afterwards.
            const std::string why = write.get();
            if (!why.empty()) engine::Log::Error(why);
        }
        running_.clear();
    }

private:
    std::vector<std::future<std::string>> running_;
};

bool SaveBestRun(engine::World& world, RunFile run, std::string inputRecordingJson) {
    std::string path = BestRunPath(world, run.level);
    if (path.empty()) return false;
    BestRunWrites& writes = world.Part<BestRunWrites>();
    writes.Finish();  // one at a time, in order
    writes.Start(std::move(path), std::move(run), std::move(inputRecordingJson));
    return true;
}

void FinishBestRunWrites(engine::World& world) {
    if (BestRunWrites* writes = world.PartIfMade<BestRunWrites>()) writes->Finish();
}

void BestRun::OnStart() {
    instance.Set(world(), this);
    level_ = PlayLevel(world());
    startedAt_ = world().time().GameTime();
    firstFrame_ = world().time().FrameCount();
    // The moment the first frame began: a real time of 20.016 in a frame of 0.016 seconds gives
    // 20.
    realTimeBefore_ = world().time().RealTime() - world().time().RealFrameSeconds();
    run_ = RunFile{};
    run_.level = level_;
    if (GhostsShown(world())) best_ = LoadBestRun(world(), level_);
}

void BestRun::OnDestroy() {
    // The ghost is created without a parent, so it would not go away with this component's object.
    if (engine::SceneObject* ghost = ghost_.Get()) world().Destroy(*ghost);
}

// Adds a name on first sight and so lists each once: after a relay from A to B and back to A, the
// list is A, B and the index is 0 again.
int BestRun::MachineIndex(const std::string& name) {
    for (size_t i = 0; i < run_.machines.size(); ++i) {
        if (run_.machines[i] == name) return static_cast<int>(i);
    }
    run_.machines.push_back(name);
    return static_cast<int>(run_.machines.size()) - 1;
}

void BestRun::LateUpdate() {
    if (wonIn) return;
    const double t = world().time().GameTime() - startedAt_;
    if (engine::SceneObject* machine = world().FindWithTag("Player")) {
        const engine::Transform& pose = machine->transform();
        run_.poses.push_back({t, MachineIndex(machine->name), pose.Position(), pose.Rotation()});
    }
    ShowGhostAt(t);
}

// Shows the latest stored pose whose time has come, without blending. With poses at 0, 0.1 and
// 0.2, t = 0.15 shows the second. bestFrame_ never steps back, so t must not fall during a try;
// past the last pose the ghost stays there.
void BestRun::ShowGhostAt(double t) {
    if (!best_ || best_->poses.empty()) return;
    const std::vector<RunPose>& poses = best_->poses;
    while (bestFrame_ + 1 < poses.size() && poses[bestFrame_ + 1].t <= t) ++bestFrame_;
    const RunPose& pose = poses[bestFrame_];
    // ghostMachine_ starts at -1, so the first pose builds the ghost and a change of machine
    // rebuilds it.
    if (pose.machine != ghostMachine_) BuildGhostOf(best_->machines[static_cast<size_t>(pose.machine)]);
    if (engine::SceneObject* ghost = ghost_.Get()) ghost->transform().SetPositionAndRotation(pose.position, pose.rotation);
}

void BestRun::BuildGhostOf(const std::string& machineName) {
    if (engine::SceneObject* old = ghost_.Get()) world().Destroy(*old);
    ghost_ = {};
    ghostMachine_ = -1;
    for (size_t i = 0; i < best_->machines.size(); ++i) {
        if (best_->machines[i] == machineName) ghostMachine_ = static_cast<int>(i);
    }
    // The machine as it stands in this try of the level: its look, skin and all.
    const engine::SceneObject* source = world().Find(machineName);
    // ghostMachine_ is already set here, so a machine that is not found is not searched for again
    // each frame; no ghost shows until the stored run changes machine.
    if (!source) return;
    engine::SceneObject& ghost = world().CreateObject("Ghost of " + machineName);
    CopyLook(source->transform(), ghost.transform(), ghostAlpha);
    ghost_ = &ghost;
}

void BestRun::Won() {
    if (wonIn) return;
    wonIn = world().time().GameTime() - startedAt_;
    run_.seconds = *wonIn;
    newBest = OfferBestTime(world(), level_, *wonIn);
    // A run without a machine is not written, as LoadBestRun refuses an empty machine list; its
    // time still counts. Without tryRecording only the poses are kept, not the inputs.
    if (newBest && !run_.machines.empty()) {
        const auto& tryRecording = world().Part<RunRecording>().tryRecording;
        SaveBestRun(world(), run_, tryRecording ? tryRecording(firstFrame_, realTimeBefore_) : std::string());
    }
}

}  // namespace game
