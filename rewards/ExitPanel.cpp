/*
 * Runs the quit question: ShowPanel asks the host for its channel info, and the reply either fades
 * the panel in with an ad or goes straight to ExitGame. The yes button ends in ExitGame too, which
 * hides the panel and then calls AdQuit.
 */
#include "ExitPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "ui/framework/UIManager.h"

namespace game {

void ExitPanel::Init() {
    if (noBtn) noBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<ExitPanel>();
        BKMusic::Click(world());
    });
    if (yesBtn) yesBtn->onClick.AddListener([this] { ExitGame(); BKMusic::Click(world()); });
}

void ExitPanel::ShowPanel() {
    // The reply may come after the panel is gone, so it holds a Ref and checks it.
    engine::Ref<ExitPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        ExitPanel* panel = self.Get();
        if (!panel) return;
        if (channel.showExit) {
            AdShow::AdCom(panel->world());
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
    world().Part<UIManager>().HidePanel<ExitPanel>();
    AdShow::AdQuit(world());
}

void ExitPanel::Ask(engine::World& world) {
    if (ExitPanel* exit = world.Part<UIManager>().GetPanel<ExitPanel>()) exit->ShowPanel();
}

}  // namespace game
