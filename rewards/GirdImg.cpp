/*
 * Gives a box its prize picture by type and keeps it at size zero until the box is open.
 */
#include "GirdImg.h"

#include "GirdPanel.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace game {

void GirdImg::InitItem() {
    reward = GetComponent<engine::Picture>();
    if (engine::Picture* picture = reward.Get()) {
        if (GirdPanel* panel = world().Part<UIManager>().GetPanel<GirdPanel>()) picture->sprite = panel->GetImg(type);
    }
    // Size zero hides the prize of a closed box; ShowImg grows it to full size on real time.
    transform().SetLocalScale(glm::vec3(0.0f));
    if (state == 1) ShowImg();
}

void GirdImg::ShowImg() {
    engine::Tweens::Scale(transform(), glm::vec3(1.0f), kRevealSeconds).SetRealTime();
    if (engine::Picture* picture = reward.Get()) picture->SizeToPicture();
}

}  // namespace game
