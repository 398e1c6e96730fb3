/*
 * Pays 2000 coins for a watched video. GetCoins requests the video, and a successful answer starts
 * a save that adds the coins. Once that save is done, the balances on display are reread, the
 * panel closes and the notice appears. A failed video leaves the balance as it was and shows an
 * alert.
 */
#include "GetCoinsPanel.h"

#include "SkinShopPanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/UIManager.h"

namespace game {

void GetCoinsPanel::Init() {
    if (noBtn) noBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<GetCoinsPanel>();
        BKMusic::Click(world());
    });
    if (freeBtn) freeBtn->onClick.AddListener([this] { GetCoins(); BKMusic::Click(world()); });
}

void GetCoinsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void GetCoinsPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void GetCoinsPanel::GetCoins() {
    ClientIdeSystem::Request(world(), ClientIde::Video, "Coins", true, [&world = world()](bool success) {
        if (success) {
            // The coins are added in the first callback and shown in the second, so no counter
            // displays an amount that has yet to be saved.
            SaveAction(world, nullptr, [&world] { world.Part<BrawnManager>().AddCoins(2000); }, [&world] {
                UIManager& ui = world.Part<UIManager>();
                MenuCounters::ChangeCoins(world);
                // The skin shop opens this panel when coins run short: its balance must follow.
                if (ui.panelDic.count(SkinShopPanel::PanelName)) {
                    // The shop is fetched only when its name is in panelDic, and the pointer is
                    // still tested for null.
                    if (SkinShopPanel* shop = ui.GetPanel<SkinShopPanel>()) shop->ChangeCoins();
                }
                ui.HidePanel<GetCoinsPanel>();
                AdShow::AdAlert(world, "恭喜成功领取2000金币!", "Congratulations on successfully get 2000 coins!");
            });
        } else {
            AdShow::AdAlert(world, "领取金币失败!", "Failed to collect coins!");
        }
    });
}

}  // namespace game
