/*
 * Releases frozen game time, then shows the start panel, whose loading bar leads on to the menu.
 */
#include "StartScene.h"

#include "StartPanel.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace game {

void StartScene::OnStart() {
    world().Part<GameFreeze>().ReleaseAll();
    world().Part<UIManager>().ShowPanel<StartPanel>();
}

}  // namespace game
