/*
 * Opens the themed panel through UIManager once the component starts.
 */
#include "FDScene.h"

#include "FDPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void FDScene::OnStart() { UIManager::Instance().ShowPanel<FDPanel>(); }

}  // namespace game
