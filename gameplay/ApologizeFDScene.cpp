/*
 * Asks the world's UIManager to show ApologizeFDPanel once this component starts.
 */
#include "ApologizeFDScene.h"

#include "ui/framework/UIManager.h"
#include "ui/luckybag/ApologizeFDPanel.h"

namespace game {

void ApologizeFDScene::OnStart() { world().Part<UIManager>().ShowPanel<ApologizeFDPanel>(); }

}  // namespace game
