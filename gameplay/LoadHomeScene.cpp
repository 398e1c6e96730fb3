/*
 * Clears what the level left behind, its freeze and its panels, before the loading panel takes
 * over and runs the scene load as its callback.
 */
#include "LoadHomeScene.h"

#include "LevelPanels.h"
#include "LoadPanel.h"
#include "platform/core/Scenes.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "platform/core/World.h"

namespace game {

void LoadHomeScene::OnStart() {
    world().Part<GameFreeze>().ReleaseAll();
    HideLevelPanels(world());
    LoadPanel* panel = world().Part<UIManager>().ShowPanel<LoadPanel>();
    if (!panel) return;
    panel->GoMain([world = &world()] { world->Part<engine::Scenes>().Load("Mainmenu"); });
}

}  // namespace game
