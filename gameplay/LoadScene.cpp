/*
 * Lets frozen game time run again, shows the loading panel and, once that panel runs its action,
 * loads "gameplay"; without a panel it stops there.
 */
#include "LoadScene.h"

#include "LevelPanels.h"
#include "LoadPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "progress/BrawnManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "platform/core/World.h"

namespace game {

void LoadScene::OnStart() {
    world().Part<GameFreeze>().ReleaseAll();
    LoadPanel* panel = world().Part<UIManager>().ShowPanel<LoadPanel>();
    HideLevelPanels(world());
    if (!panel) return;
    // The action keeps the world's address, not this component, so it doesn't rely on the
    // component still being there.
    panel->GoMain([world = &world()] {
        engine::Log::Info("关卡:" + std::to_string(world->Part<BrawnManager>().tempLevelId));
        world->Part<engine::Scenes>().Load("gameplay");
    });
}

}  // namespace game
