#pragma once
// The gun shop: one gun at a time with its name, five rating bars that fill when it is shown,
// and its price with a buy button, or "owned". The first gun is always owned.
#include <string>
#include <vector>

#include "GunsItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class GunShopPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "GunShopPanel";

    std::vector<engine::Ref<GunsItem>> gunsItems;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::TextLabel> GunName;
    engine::Ref<engine::TextLabel> GunPrice;
    engine::Ref<engine::Picture> damageBar;
    engine::Ref<engine::Picture> accuracyBar;
    engine::Ref<engine::Picture> fireRateBar;
    engine::Ref<engine::Picture> portablityBar;
    engine::Ref<engine::Picture> bulletsBar;
    engine::Ref<engine::TextLabel> coins;
    engine::Ref<engine::Button> coinsBtn;
    engine::Ref<engine::Button> closeBtn;
    std::string saveGunName = "SylvrakeGun";
    int selectGunId = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetGun(int id);
    void BuyGun(int id);
    void ChangeCoins();

private:
    engine::Task SetFiller(engine::Ref<engine::Picture> image, float amount, int generation);
    std::string KeyOf(int id) const { return saveGunName + std::to_string(id); }
    GunsItem* ItemOf(int id) const;
    // Bumped by every GetGun: the fills of the gun shown before stop.
    int fillGeneration_ = 0;
};

}  // namespace game
