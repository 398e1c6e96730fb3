/*
 * Holds the open or closed state of one lid, applied at once by UpdateState or with a shrinking
 * animation by Flip.
 */
#include "GirdItem.h"

#include "platform/tween/Tweens.h"

namespace game {

void GirdItem::UpdateState(int newState) {
    state = newState;
    if (newState == 1) engine::SetActive(box, false);
    if (newState == 0) engine::SetActive(box, true);
}

void GirdItem::Flip() {
    state = 1;
    engine::SceneObject* lid = box.Get();
    if (!lid) return;
    engine::Ref<engine::SceneObject> target(lid);
    engine::Transform& t = lid->transform();
    glm::vec3 scale = t.LocalScale();
    engine::Tweens::Scale(t, glm::vec3(0.0f, scale.y, scale.z), kFlipSeconds)
        .SetEase(engine::Ease::InCubic)
        .SetRealTime()
        .OnComplete([target, scale] {
            // The old width returns once the lid is inactive, so a later UpdateState(0) shows it
            // at full size.
            if (engine::SceneObject* l = target.Get()) {
                l->SetActive(false);
                l->transform().SetLocalScale(scale);
            }
        });
}

}  // namespace game
