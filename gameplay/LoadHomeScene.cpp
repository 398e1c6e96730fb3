#include "LoadHomeScene.h"

#include "LevelPanels.h"
#include "LoadPanel.h"
#include "platform/core/Scenes.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace game {

void LoadHomeScene::OnStart() {
    world().Part<GameFreeze>().ReleaseAll();
    HideLevelPanels(world());
    LoadPanel* panel = world().Part<UIManager>().ShowPanel<LoadPanel>();
    if (!panel) return;
    panel->GoMain([] { engine::Scenes::Load("Mainmenu"); });
}

}  // namespace game
