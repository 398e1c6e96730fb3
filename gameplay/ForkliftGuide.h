#pragma once
// Level 4, one step at a time: which cement box to fetch next, when it sits on the fork,
// when it is lifted and when it is in the truck's bed. It says the step in the task line
// (with the boxes loaded so far) and names the step's target, which the marker hangs over
// and the fork camera frames: the box to fetch, or the truck's bed. It finds the level's
// forklift.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class Forklift;
class LoadingCement;
class TaskBanner;

class ForkliftGuide : public engine::Component {
public:
    enum class Step { Fetch, Lift, Carry, SetDown, Done };

    static constexpr engine::PerWorld<ForkliftGuide> instance{};

    engine::Ref<TaskBanner> banner;       // the task line the steps are said in; may be empty
    float liftedBy = 0.1f;                // metres above its lowest the fork counts a box lifted
    float quietFor = 7.0f;                // seconds the task line first shows the level's task

    void OnCreate() override { instance.Set(world(), this); }
    void OnStart() override { Refresh(); }
    void Update() override;

    Step CurrentStep() const { return step_; }
    // The box to fetch, the box on the fork, or the truck's bed; nothing once done.
    engine::SceneObject* Target() const { return target_.Get(); }
    // The direction the forklift heads when its fork goes into a box or into the truck's bed.
    glm::vec3 Approach() const;
    // The step's line, with the boxes loaded so far.
    std::string Text(bool chinese) const;

private:
    void Refresh();
    Forklift* Lift() const;
    Step step_ = Step::Fetch;
    engine::Ref<engine::SceneObject> target_;
    engine::Ref<engine::SceneObject> fetching_;  // the box chosen to fetch next
    std::string said_;                            // the line last said
    float elapsed_ = 0.0f;
};

}  // namespace game
