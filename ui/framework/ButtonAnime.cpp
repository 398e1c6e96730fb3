/*
 * Pulses a button's scale endlessly on real time and holds the pulse while a pointer is over it or
 * pressing it. The scale found at the first start becomes the base for both the pulse and the
 * press.
 */
#include "ButtonAnime.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void ButtonAnime::OnStart() {
    BaseScale = transform().LocalScale();
    AdAnime();
}

void ButtonAnime::AdAnime() {
    transform().SetLocalScale(glm::vec3(1.0f));
    sequence = world().Part<engine::Tweens>().CreateSequence();
    // With a base of 1 and a Rate of 1.1, the scale would swing from 1 to 1.1 and back.
    sequence.Append(engine::Tweens::Scale(transform(), BaseScale * Rate, btnTime).SetEase(engine::Ease::Linear));
    sequence.SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo).SetRealTime().SetId(kPulseId);
}

void ButtonAnime::OnPointerEnter(const engine::PointerEvent&) { world().Part<engine::Tweens>().Pause(kPulseId); }

void ButtonAnime::OnPointerLeave(const engine::PointerEvent&) { world().Part<engine::Tweens>().Play(kPulseId); }

void ButtonAnime::OnPointerPress(const engine::PointerEvent&) {
    // The pulse stops first, or both tweens would write the same scale.
    world().Part<engine::Tweens>().Pause(kPulseId);
    engine::Tweens::Scale(transform(), BaseScale, btnTime).SetEase(engine::Ease::OutBounce).SetRealTime();
}

void ButtonAnime::OnPointerRelease(const engine::PointerEvent&) { world().Part<engine::Tweens>().Play(kPulseId); }

}  // namespace game
