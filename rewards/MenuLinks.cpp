#include "MenuLinks.h"

#include "bridge/AdShow.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MsgPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/TipsPanel.h"

namespace game::MenuLinks {

void ShowTips(int type, int count, std::function<void()> cellBack) {
    UIManager::Instance().ShowPanel<TipsPanel>();
    if (TipsPanel* tips = UIManager::Instance().GetPanel<TipsPanel>()) tips->UpdateContext(type, count, std::move(cellBack));
}

void ShowCoinsPanel() { UIManager::Instance().ShowPanel<GetCoinsPanel>(); }

void ShowMessage(const std::string& chinese, const std::string& english) {
    UIManager::Instance().ShowPanel<MsgPanel>();
    MsgPanel* panel = UIManager::Instance().GetPanel<MsgPanel>();
    if (panel && panel->message) panel->message->text = AdShow::AdFanYi(chinese, english);
}

}  // namespace game::MenuLinks
