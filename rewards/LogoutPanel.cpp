/*
 * Wires the two answers of the logout question: no hides the panel, while yes passes the request
 * on through AdShow and leaves the panel open. Showing and hiding the panel each make their own
 * AdShow call after the base class has done its part.
 */
#include "LogoutPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "ui/framework/UIManager.h"

namespace game {

void LogoutPanel::Init() {
    if (noBtn) noBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<LogoutPanel>();
        BKMusic::Click(world());
    });
    if (yesBtn) yesBtn->onClick.AddListener([this] { LogoutGame(); BKMusic::Click(world()); });
}

void LogoutPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void LogoutPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void LogoutPanel::LogoutGame() { AdShow::AdLogout(world()); }

}  // namespace game
