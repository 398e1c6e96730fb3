/*
 * Opens the lucky-bag panel through the UIManager as soon as it starts.
 */
#include "FDYScene.h"

#include "FDYPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void FDYScene::OnStart() { world().Part<UIManager>().ShowPanel<FDYPanel>(); }

}  // namespace game
