// INTERIM (not to be committed): until the menu panels land.
#include "MenuLinks.h"

#include "platform/core/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MsgPanel.h"
#include "bridge/AdShow.h"

namespace game::MenuLinks {

std::function<void()> interimPending;
void ChangeBrawn() {}
void ChangeCoins() {}
void ShowTips(int type, int count, std::function<void()> cellBack) {
    engine::Log::Info("TIPS " + std::to_string(type) + " " + std::to_string(count));
    interimPending = std::move(cellBack);
}
void ShowCoinsPanel() { engine::Log::Info("COINSPANEL"); }
void ShowMessage(const std::string& chinese, const std::string& english) {
    UIManager::Instance().ShowPanel<MsgPanel>();
    if (auto* p = UIManager::Instance().GetPanel<MsgPanel>(); p && p->message) p->message->text = AdShow::AdFanYi(chinese, english);
}

}  // namespace game::MenuLinks
