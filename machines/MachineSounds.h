#pragma once
// The sounds of a machine driven by the vehicle service: an engine whose note rises with the
// engine's speed (three loops recorded at rising engine speeds, crossfaded; each source's
// pitch is set too, for a mixer that can bend it), a hydraulic whine while any of its tool
// joints moves, and a beeper while it rolls backwards. Silent while the machine is switched
// off or the game stands still (paused, won, lost).
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

class MachineSounds : public engine::Component {
public:
    engine::Ref<engine::VehicleController> vehicle;
    engine::Ref<engine::SoundSource> idle, mid, high;  // engine loops, slow to fast
    engine::Ref<engine::SoundSource> hydraulic;
    engine::Ref<engine::SoundSource> beeper;
    std::vector<engine::Ref<engine::SceneObject>> tools;  // joints whose motion runs the pump
    float engineVolume = 0.55f;
    float hydraulicVolume = 0.45f;
    float beeperVolume = 0.35f;

    // 0 at idle .. 1 at top speed, eased so the note slides rather than jumps.
    float EngineSpeed() const { return engine_; }
    bool ToolMoving() const { return toolMoving_; }

    void OnStart() override;
    void Update() override;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    float engine_ = 0.0f;
    float whine_ = 0.0f;
    bool toolMoving_ = false;
    std::vector<Pose> last_;
};

}  // namespace game
