#pragma once
// The line that says what to do, shown as the level starts: it fades in, stays a few seconds
// of game time and fades out; it goes at once when the level is done. A step of the task can
// put its own line up (Say), which stays until the next step says something else or is done.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/TransparencyGroup.h"

namespace game {

class TaskBanner : public engine::Component {
public:
    engine::Ref<engine::TransparencyGroup> group;
    float fadeIn = 0.4f;
    float showSeconds = 6.0f;  // fully shown
    float fadeOut = 1.0f;

    // Shows this line in place of the last, faded in, until Say or Quiet again.
    void Say(const std::string& chinese, const std::string& english);
    // The line of the step fades out.
    void Quiet();

    void Update() override;

private:
    float elapsed_ = 0.0f;
    bool staying_ = false;
};

}  // namespace game
