#include "ForkliftGuide.h"

#include <cmath>

#include "machines/ForkLoad.h"
#include "machines/Forklift.h"
#include "machines/LoadingCement.h"
#include "TaskBanner.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

namespace {

struct StepText {
    const char* zh;
    const char* en;
};

// Indexed by ForkliftGuide::Step.
constexpr StepText kSteps[] = {
    {"把货叉开到一箱水泥下面", "Drive the fork under a cement box"},
    {"升叉,把箱子抬起来", "Fork up to lift the box"},
    {"把货叉升过车斗,开进卡车", "Raise the fork above the bed and drive into the truck"},
    {"降叉,然后倒车退出", "Fork down, then back out"},
    {"三箱都装好了!", "All three boxes are loaded!"},
};

}  // namespace

Forklift* ForkliftGuide::Lift() const { return world().FindComponent<Forklift>(); }

void ForkliftGuide::Update() {
    elapsed_ += world().time().DeltaTime();
    Refresh();
}

void ForkliftGuide::Refresh() {
    LoadingCement* zone = LoadingCement::instance.In(world());
    Forklift* lift = Lift();
    engine::SceneObject* bed = zone ? &zone->sceneObject() : nullptr;
    ForkLoad* load = lift ? lift->GetComponent<ForkLoad>() : nullptr;
    engine::SceneObject* onFork = load ? load->BoxOnFork() : nullptr;
    bool lifted = onFork && load->ForkRaised(liftedBy);
    if (zone && zone->counter >= 3) {
        step_ = Step::Done;
        target_ = nullptr;
    } else if (zone && zone->changePostion) {
        step_ = Step::SetDown;
        target_ = bed;
    } else if (lifted) {
        fetching_ = nullptr;
        step_ = Step::Carry;
        target_ = bed;
    } else if (onFork) {
        fetching_ = onFork;
        step_ = Step::Lift;
        target_ = onFork;
    } else {
        // The box nearest the fork among those still standing in the yard, kept until it is
        // fetched, so the marker does not hop to another as the machine passes it.
        step_ = Step::Fetch;
        engine::SceneObject* kept = fetching_.Get();
        if (!kept || !kept->ActiveInHierarchy()) {
            glm::vec3 from = lift && lift->fork2 ? lift->fork2->transform().Position() : glm::vec3(0.0f);
            kept = nullptr;
            for (engine::SceneObject* box : world().FindAllWithTag("cement")) {
                if (!kept || glm::distance(box->transform().Position(), from) <
                                 glm::distance(kept->transform().Position(), from)) {
                    kept = box;
                }
            }
            fetching_ = kept;
        }
        target_ = kept;
    }
    std::string english = Text(false);
    // The task line first says the level's task; the steps follow.
    if (english == said_ || elapsed_ < quietFor) return;
    said_ = english;
    if (TaskBanner* line = banner.Get()) line->Say(Text(true), english);
}

glm::vec3 ForkliftGuide::Approach() const {
    // The truck's bed is entered from its open back, heading the way the truck faces; a box
    // from the side its pallet opens to, which is its own forward.
    engine::SceneObject* target = target_.Get();
    LoadingCement* zone = LoadingCement::instance.In(world());
    if (zone && zone->Dumper && (!target || target == &zone->sceneObject())) return zone->Dumper->transform().Forward();
    if (target) return target->transform().Forward();
    Forklift* lift = Lift();
    return lift ? lift->transform().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

std::string ForkliftGuide::Text(bool chinese) const {
    const StepText& s = kSteps[static_cast<int>(step_)];
    LoadingCement* zone = LoadingCement::instance.In(world());
    int loaded = zone ? zone->counter : 0;
    return std::to_string(loaded) + "/3   " + (chinese ? s.zh : s.en);
}

}  // namespace game
