/*
 * Opens other panels on behalf of the reward games and fills in their content. Each panel is shown
 * first and fetched afterwards, and its content is set only if the UIManager returns it.
 */
#include "MenuLinks.h"

#include "bridge/AdShow.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MsgPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/TipsPanel.h"

namespace game::MenuLinks {

void ShowTips(engine::World& world, int type, int count, std::function<void()> cellBack) {
    UIManager& ui = world.Part<UIManager>();
    ui.ShowPanel<TipsPanel>();
    // If no panel is returned, cellBack is dropped and does not run.
    if (TipsPanel* tips = ui.GetPanel<TipsPanel>()) tips->UpdateContext(type, count, std::move(cellBack));
}

void ShowCoinsPanel(engine::World& world) { world.Part<UIManager>().ShowPanel<GetCoinsPanel>(); }

void ShowMessage(engine::World& world, const std::string& chinese, const std::string& english) {
    UIManager& ui = world.Part<UIManager>();
    ui.ShowPanel<MsgPanel>();
    MsgPanel* panel = ui.GetPanel<MsgPanel>();
    if (panel && panel->message) panel->message->text = AdShow::AdFanYi(world, chinese, english);
}

}  // namespace game::MenuLinks
