/*
 * Wraps a scene load between AdLoad and AdLoadEnd: the callback given to AskPictureThenRun runs
 * the action first, then hides the panel and ends the ad.
 */
#include "LoadPanel.h"

#include "bridge/AdShow.h"
#include "platform/core/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace game {

void LoadPanel::ShowPanel() {
    sceneObject().SetActive(true);
    ResetBar();
}

void LoadPanel::GoMain(std::function<void()> action) {
    AdShow::AdLoad(world());
    AskPictureThenRun(2, "未获得加载页面图片", true, [&world = world(), action] {
        if (action) action();
        world.Part<UIManager>().HidePanel<LoadPanel>();
        AdShow::AdLoadEnd(world);
    });
}

}  // namespace game
