/*
 * Shows one skin's price and the button that fits its state, and passes taps to the shop by skin
 * id. The shop does the buying and selecting, then hands the new state back through UpdateState.
 */
#include "SkinItem.h"

#include "SkinShopPanel.h"
#include "platform/core/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace game {

void SkinItem::OnStart() {
    if (priceText) priceText->text = "X" + std::to_string(price);
    const int skin = id;
    if (buyBtn) buyBtn->onClick.AddListener([this, skin] {
        if (SkinShopPanel* shop = world().Part<UIManager>().GetPanel<SkinShopPanel>()) shop->Buy(skin);
    });
    if (UseBtn) UseBtn->onClick.AddListener([this, skin] {
        if (SkinShopPanel* shop = world().Part<UIManager>().GetPanel<SkinShopPanel>()) shop->Use(skin);
    });
}

void SkinItem::UpdateState(int s) {
    state = s;
    // A state outside 0 to 2 is recorded, but the buttons stay as they were.
    if (s < 0 || s > 2) return;
    engine::SetActive(priceObj, s == 0);
    if (buyBtn) buyBtn->sceneObject().SetActive(s == 0);
    if (UseBtn) UseBtn->sceneObject().SetActive(s == 1);
    if (UsedBtn) UsedBtn->sceneObject().SetActive(s == 2);
}

}  // namespace game
