#pragma once
// The menu layer's templates and scenes: the start and loading screens, the main menu, level
// select, the shop, coin, energy and gift panels, the lucky bag, the exit and logout
// confirmations.
namespace engine {
class World;
}

namespace content {

// "UI/StartPanel", "UI/LoadPanel", "UI/MainPanel", "UI/LevelPanel", "UI/UnlockPanel", the shop
// panels, "UI/ApologizeFDPanel", "UI/ExitPanel", "UI/LogoutPanel" and the lucky-bag starter
// "Operate/ApologizeFD".
void RegisterMenuTemplates(engine::World& world);
void RegisterShopTemplates(engine::World& world);
void RegisterRewardTemplates(engine::World& world);

// The start scene and "Mainmenu" (with the older menu under the main menu panel).
void BuildStartScene(engine::World& world);
void BuildMenuScene(engine::World& world);

}  // namespace content
