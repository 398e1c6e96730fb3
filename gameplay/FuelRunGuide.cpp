/*
 * Each frame the worker's state is reduced to a step number, and the rest runs only when that
 * number changes, so a line is said once per step.
 */
#include "FuelRunGuide.h"

#include <cmath>

#include "SiteTarget.h"
#include "TaskBanner.h"
#include "machines/WorkerAI.h"
#include "platform/core/SceneObject.h"

namespace game {

void FuelRunGuide::Update() {
    engine::SceneObject* man = worker.Get();
    WorkerAI* run = man ? man->GetComponent<WorkerAI>() : nullptr;
    // A missing or inactive worker gives step 0, so step != 0 below also guarantees that man is
    // not null.
    int step = !run || !man->ActiveInHierarchy() ? 0 : (run->OneTime ? 1 : 2);
    if (step == step_) return;
    step_ = step;
    SiteTarget* site = SiteTarget::instance.In(world());
    engine::SceneObject* place = step != 0 && site ? site->Target(man->transform().Position()) : nullptr;
    if (engine::SceneObject* look = heading.Get(); look && place) {
        glm::vec3 to = place->transform().Position() - man->transform().Position();
        // The yaw is measured from +z: a place straight along +x gives 90 degrees.
        if (to.x != 0.0f || to.z != 0.0f) look->transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f});
    }
    TaskBanner* line = banner.Get();
    if (!line) return;
    if (step == 1) {
        line->Say("走到红色油桶那里,拿起柴油桶", "Walk to the red fuel drum and pick up the can");
    } else if (step == 2) {
        line->Say("拿到柴油桶了!把它送到挖掘机旁的绿色标记", "Got the fuel can! Take it to the green marker by the excavator");
    } else {
        line->Quiet();
    }
}

}  // namespace game
