/*
 * Init resets the bar before it asks the host for picture 1; when the bar is full, GoMain loads
 * the menu scene and then hides this panel.
 */
#include "StartPanel.h"

#include "bridge/AdShow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "ui/framework/UIManager.h"
#include "platform/core/World.h"

namespace game {

void StartPanel::ShowPanel() {
    sceneObject().SetActive(true);
    AdShow::AdHome(world());
}

void StartPanel::Init() {
    AdShow::AdLoad(world());
    ResetBar();
    AskPictureThenRun(1, "未获得开始页面图片", false, [this] { GoMain(); });
}

void StartPanel::GoMain() {
    world().Part<engine::Scenes>().Load("Mainmenu");
    world().Part<UIManager>().HidePanel<StartPanel>();
    AdShow::AdLoadEnd(world());
}

}  // namespace game
