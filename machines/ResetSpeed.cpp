/*
 * Maps the name of an animation event to a pair of animator parameters and writes both through
 * Hold. The animator is looked up through the excavator script on each call, and if either is
 * absent nothing is written.
 */
#include "ResetSpeed.h"

#include "platform/core/Log.h"

namespace game {

void ResetSpeed::Hold(const char* position, const char* speed, int pos) {
    ExcavatorScript* e = excav.Get();
    engine::Animator* a = e ? e->anim.Get() : nullptr;
    if (!a) return;
    // If this animator fired the event, it checks its transitions afterwards in the same frame and
    // already sees the new position.
    a->SetInteger(position, pos);
    a->SetFloat(speed, 0.0f);
}

void ResetSpeed::BigArmPosition(int pos) { Hold("BigArmPosition", "BigArmSpeed", pos); }
void ResetSpeed::SmallArmPosition(int pos) { Hold("SmallArmPosition", "SmallArmSpeed", pos); }
void ResetSpeed::ShovelPosition(int pos) { Hold("ShovelPosition", "ShovelSpeed", pos); }

void ResetSpeed::OnAnimationEvent(const std::string& function, int intParameter) {
    if (function == "BigArmPosition") {
        BigArmPosition(intParameter);
    } else if (function == "SmallArmPosition") {
        SmallArmPosition(intParameter);
    } else if (function == "ShovelPosition") {
        ShovelPosition(intParameter);
    } else {
        engine::Log::Warning("ResetSpeed has no receiver for the animation event \"" + function + "\"");
    }
}

}  // namespace game
