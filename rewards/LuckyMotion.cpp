/*
 * Two coroutines that start an object at size zero, wait in real time and then hand it to a tween.
 * Each keeps a reference across the wait and resolves it again afterwards, because the object may
 * be destroyed meanwhile.
 */
#include "LuckyMotion.h"

#include "platform/tween/Tweens.h"

namespace game::LuckyMotion {

engine::Task PopAndRock(engine::Ref<engine::SceneObject> holder) {
    engine::SceneObject* object = holder.Get();
    if (!object) co_return;
    object->SetActive(true);
    // A holder without children stays shown, with no motion.
    engine::Transform* picture = object->transform().GetChild(0);
    if (!picture) co_return;
    engine::Ref<engine::SceneObject> target(&picture->sceneObject());
    picture->SetLocalScale(glm::vec3(0.0f));
    co_await engine::WaitRealSeconds(0.1f);
    engine::SceneObject* still = target.Get();
    if (!still) co_return;
    engine::Tweens::Scale(still->transform(), glm::vec3(1.0f), 0.3f)
        .SetEase(engine::Ease::InOutBack)
        .SetRealTime()
        .OnComplete([target] {
            engine::SceneObject* o = target.Get();
            if (!o) return;
            // Started only when the pop has ended. Each leg takes 0.3 s, so a swing out and back
            // lasts 0.6 s.
            engine::Tweens::LocalRotateTo(o->transform(), glm::vec3(0.0f, 0.0f, 20.0f), 0.3f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo)
                .SetRealTime()
                .SetTarget(*o);
        });
}

engine::Task DelayedCloseButton(engine::Ref<engine::SceneObject> button, float seconds, float fadeTime) {
    engine::SceneObject* object = button.Get();
    if (!object) co_return;
    object->SetActive(true);
    // Set before the wait, so the button is not seen at its full size first.
    object->transform().SetLocalScale(glm::vec3(0.0f));
    co_await engine::WaitRealSeconds(seconds);
    if (engine::SceneObject* still = button.Get()) {
        engine::Tweens::Scale(still->transform(), glm::vec3(1.0f), fadeTime).SetEase(engine::Ease::OutBounce).SetRealTime();
    }
}

}  // namespace game::LuckyMotion
