/*
 * Opens the rain panel through UIManager once the component starts.
 */
#include "FDYScene.h"

#include "FDYPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void FDYScene::OnStart() { UIManager::Instance().ShowPanel<FDYPanel>(); }

}  // namespace game
