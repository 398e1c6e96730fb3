/*
 * Pays 10 energy points for a watched video. The free button leads to GetBrawn, which requests the
 * video; only a successful answer starts the save that adds the points. The menu counter, the
 * closing of this panel and the notice wait for that save, so the player is told of a reward only
 * once it is stored.
 */
#include "BrawnPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/UIManager.h"

namespace game {

void BrawnPanel::Init() {
    if (noBtn) noBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<BrawnPanel>();
        BKMusic::Click(world());
    });
    if (freeBtn) freeBtn->onClick.AddListener([this] { GetBrawn(); BKMusic::Click(world()); });
}

void BrawnPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom(world());
}

void BrawnPanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
    AdShow::AdHome(world());
}

void BrawnPanel::GetBrawn() {
    // The callbacks hold the world and not the panel, and the save names no owner, so the payment
    // doesn't depend on this panel.
    ClientIdeSystem::Request(world(), ClientIde::Video, "Brawns", true, [&world = world()](bool success) {
        if (success) {
            SaveAction(world, nullptr, [&world] { world.Part<BrawnManager>().AddBrawns(10); }, [&world] {
                // In a level the main menu is not open: it is made hidden, to be refreshed.
                MenuCounters::ChangeBrawn(world);
                world.Part<UIManager>().HidePanel<BrawnPanel>();
                AdShow::AdAlert(world, "恭喜成功领取10体力!", "Congratulations on successfully get 10 brawns!");
            });
        } else {
            AdShow::AdAlert(world, "领取体力失败!", "Failed to collect brawns!");
        }
    });
}

}  // namespace game
