#include "ExitPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "ui/framework/UIManager.h"

namespace game {

void ExitPanel::Init() {
    if (noBtn) noBtn->onClick.AddListener([] { UIManager::Instance().HidePanel<ExitPanel>(); BKMusic::Click(); });
    if (yesBtn) yesBtn->onClick.AddListener([this] { ExitGame(); BKMusic::Click(); });
}

void ExitPanel::ShowPanel() {
    engine::Ref<ExitPanel> self(this);
    ClientIdeSystem::Request(ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        ExitPanel* panel = self.Get();
        if (!panel) return;
        if (channel.showExit) {
            AdShow::AdCom();
            panel->PanelFadeIn();
        } else {
            panel->ExitGame();
        }
    }));
}

void ExitPanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
}

void ExitPanel::ExitGame() {
    UIManager::Instance().HidePanel<ExitPanel>();
    AdShow::AdQuit();
}

void ExitPanel::Ask() {
    if (ExitPanel* exit = UIManager::Instance().GetPanel<ExitPanel>()) exit->ShowPanel();
}

}  // namespace game
