#pragma once
// The pulse of a panel's button. Touching any pulsing button pauses every pulse, so the one
// under the finger does not pulse away from it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ButtonAnime : public engine::Component,
                    public engine::PointerEnterHandler,
                    public engine::PointerLeaveHandler,
                    public engine::PointerPressHandler,
                    public engine::PointerReleaseHandler {
public:
    static constexpr const char* kPulseId = "btnAnime";

    float Rate = 1.15f;
    float btnTime = 0.25f;
    glm::vec3 BaseScale{1.0f};
    engine::TweenSequence sequence;

    void OnStart() override;
    void AdAnime();

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerLeave(const engine::PointerEvent& event) override;
    void OnPointerPress(const engine::PointerEvent& event) override;
    void OnPointerRelease(const engine::PointerEvent& event) override;
};

}  // namespace game
