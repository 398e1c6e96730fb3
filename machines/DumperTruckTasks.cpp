/*
 * Counts loads tipped into the truck bed on level 7. The trigger callbacks set onetime when an
 * object tagged toolsand enters and clear it when one leaves, and Update turns it into a counted
 * load once the bucket reports sandfill. The first two loads show and grow the heap through the
 * SandFilling sequence; from the third on, the task is reported complete instead.
 */
#include "DumperTruckTasks.h"

#include "ExcavatorDiging.h"
#include "LevelFlow.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayLevel.h"

namespace game {

void DumperTruckTasks::OnEnable() {
    onetime = false;
    int level = PlayLevel(world());
    if (level == 8 || level == 10) {
        // Only the meshes are hidden here, so the object stays active, whereas levels 4 and 5
        // switch it off altogether.
        for (auto* mesh : sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) mesh->SetEnabled(false);
    } else if (level == 4 || level == 5) {
        sceneObject().SetActive(false);
    }
}

void DumperTruckTasks::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Error(other.sceneObject().tag);
    if (other.sceneObject().HasTag("toolsand")) onetime = true;
}

void DumperTruckTasks::OnTriggerExit(engine::Collider& other) {
    if (other.sceneObject().HasTag("toolsand")) onetime = false;
}

void DumperTruckTasks::Update() {
    if (PlayLevel(world()) != 7) return;
    ExcavatorDiging* bucket = ExcavatorDiging::insance.In(world());
    if (!onetime || !bucket || !bucket->sandfill) return;
    ++PocketCounter;
    if (PocketCounter < kLoadsToFinish) {
        DumperSandScale();
        DumperSandFilling();
    } else if (LevelFlow* manager = LevelFlow::current.In(world())) {
        manager->CompleteTask();
    }
    onetime = false;  // one tip counts once, although the bucket pours for 2 s
}

void DumperTruckTasks::DumperSandScale() { engine::SetActive(DumperSand, true); }

void DumperTruckTasks::DumperSandFilling() { StartSequence(SandFilling(kFillLimit)); }

engine::Task DumperTruckTasks::SandFilling(float limit) {
    // One run per step, each after 0.01 s (or the next frame, whichever is later).
    for (;;) {
        co_await engine::WaitSeconds(0.01f);
        engine::SetActive(DumperSand, true);
        fillingSpeedCounter = kGrowthPerStep;
        counter += 0.01f;
        if (engine::SceneObject* sand = DumperSand.Get()) {
            // The counter climbs from 0 to 0.3 by 0.01, about 30 steps of 2, so a load adds
            // roughly 60 to each scale axis.
            sand->transform().SetLocalScale(sand->transform().LocalScale() + glm::vec3(kGrowthPerStep));
        }
        if (counter >= limit) {
            // Reset before stopping, so the next load's sequence counts from 0 again.
            counter = 0.0f;
            StopAllSequences();
            co_return;
        }
        limit = kFillLimit;
    }
}

}  // namespace game
