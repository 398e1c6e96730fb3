#pragma once
// Receives the showcase arm's animation events: a part that reached a position is held there
// (its speed parameter set to 0) and the position is noted for the animator's transitions.
#include <string>

#include "ExcavatorScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace game {

class ResetSpeed : public engine::Component, public engine::AnimationEventListener {
public:
    engine::Ref<ExcavatorScript> excav;

    void BigArmPosition(int pos);
    void SmallArmPosition(int pos);
    void ShovelPosition(int pos);

    void OnAnimationEvent(const std::string& function, int intParameter) override;

private:
    void Hold(const char* position, const char* speed, int pos);
};

}  // namespace game
