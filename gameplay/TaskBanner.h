#pragma once
// The line that says what to do, shown as the level starts: it fades in, stays a few seconds
// of game time and fades out; it goes at once when the level is done.
#include "platform/core/Component.h"
#include "platform/ui/TransparencyGroup.h"

namespace game {

class TaskBanner : public engine::Component {
public:
    engine::Ref<engine::TransparencyGroup> group;
    float fadeIn = 0.4f;
    float showSeconds = 6.0f;  // fully shown
    float fadeOut = 1.0f;

    void Update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace game
