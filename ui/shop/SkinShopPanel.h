#pragma once
// The skin shop: skins bought with coins, one of them in use (it paints the machines).
#include <string>
#include <vector>

#include "SkinItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/BasePanel.h"

namespace game {

class SkinShopPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "SkinShopPanel";

    engine::Ref<engine::TextLabel> coins;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> GetCoinsBtn;
    std::vector<engine::Ref<SkinItem>> skinItems;  // the entry with id N at place N
    std::string SaveSkinName{ProgressKeys::TorvikItemSkinPrefix};
    std::string SaveCurrentSkinName{ProgressKeys::CurrentTorvikSkinNum};

    void Init() override;
    void ChangeCoins();
    void Buy(int id);
    void Use(int id);
    void RefItem();
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

private:
    int StoredState(int id) const;
    void StoreState(int id, int state) const;
    SkinItem* Item(int id) const;
};

}  // namespace game
