/*
 * Opens FDPanel through the world's UIManager as the component starts.
 */
#include "FDScene.h"

#include "FDPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void FDScene::OnStart() { world().Part<UIManager>().ShowPanel<FDPanel>(); }

}  // namespace game
