/*
 * Shows one gun at a time and sells it for coins. GetGun is the centre: it selects a gun, restarts
 * the rating bars, reads ownership from the store and sets the price text and buy button from it.
 * BuyGun takes the coins and sets the ownership flag in one save, then calls GetGun again so the
 * view follows the store. Opening the panel goes back to gun 0.
 */
#include "GunShopPanel.h"

#include "MenuLinks.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

// The position in gunsItems serves as the gun's id; GetGun also compares gun->id with it, so the
// two must match or the wrong object is shown.
GunsItem* GunShopPanel::ItemOf(int id) const {
    if (id < 0 || id >= static_cast<int>(gunsItems.size())) return nullptr;
    return gunsItems[static_cast<size_t>(id)].Get();
}

void GunShopPanel::Init() {
    GetGun(0);
    ChangeCoins();
    if (coinsBtn) coinsBtn->onClick.AddListener([this] {
        MenuLinks::ShowCoinsPanel(world());
        BKMusic::Click(world());
    });
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<GunShopPanel>();
        BKMusic::Click(world());
    });
    if (buyBtn) buyBtn->onClick.AddListener([this] { BuyGun(selectGunId); BKMusic::Click(world()); });
}

void GunShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    GetGun(0);
    ChangeCoins();
    AdShow::AdCom(world());
}

void GunShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void GunShopPanel::ChangeCoins() {
    if (engine::TextLabel* label = coins.Get()) label->text = std::to_string(world().Part<BrawnManager>().Coins());
}

void GunShopPanel::GetGun(int id) {
    GunsItem* item = ItemOf(id);
    // An unknown id leaves the current selection and view as they were.
    if (!item) {
        engine::Log::Error("the gun shop has no gun " + std::to_string(id));
        return;
    }
    selectGunId = id;
    for (auto& ref : gunsItems) {
        if (GunsItem* gun = ref.Get()) gun->sceneObject().SetActive(gun->id == id);
    }
    if (engine::TextLabel* label = GunName.Get()) label->text = AdShow::AdFanYi(world(), item->nameCh, item->name);
    // Raised before the new fills start, so that fills still running for the last gun see an old
    // number and stop.
    ++fillGeneration_;
    StartSequence(SetFiller(damageBar, item->Damage, fillGeneration_));
    StartSequence(SetFiller(accuracyBar, item->Accuracy, fillGeneration_));
    StartSequence(SetFiller(fireRateBar, item->FireRate, fillGeneration_));
    StartSequence(SetFiller(portablityBar, item->Portablity, fillGeneration_));
    StartSequence(SetFiller(bulletsBar, item->Bullets, fillGeneration_));
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    item->state = store.GetInt(KeyOf(id));
    // Gun 0 is written as owned on each showing, so it counts as bought even in an empty store.
    if (id == 0) {
        item->state = 1;
        store.SetInt(KeyOf(0), 1);
        store.Flush();
    }
    bool owned = item->state == 1;
    if (engine::TextLabel* label = GunPrice.Get()) {
        label->text = owned ? AdShow::AdFanYi(world(), "已拥有", "Owned")
                            : std::to_string(item->price) + AdShow::AdFanYi(world(), " 金币", " Coins");
    }
    if (buyBtn) buyBtn->sceneObject().SetActive(!owned);
}

// Fills the bar from 0 in steps of 0.01, one per wait: a rating of 0.5 takes about fifty steps.
engine::Task GunShopPanel::SetFiller(engine::Ref<engine::Picture> image, float amount, int generation) {
    engine::Picture* picture = image.Get();
    if (!picture) co_return;
    picture->fill = 0.0f;
    while (generation == fillGeneration_) {
        picture = image.Get();
        if (!picture || picture->fill >= amount) break;
        co_await engine::WaitSeconds(0.01f);
        // Another gun may have been chosen during the wait; without this second check the old fill
        // would add one more step to the new gun's bar.
        if (generation != fillGeneration_) break;
        if ((picture = image.Get())) picture->fill += 0.01f;
    }
}

void GunShopPanel::BuyGun(int id) {
    GunsItem* item = ItemOf(id);
    if (!item) return;
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    // The buy button stays up until the purchase is on the disk: a second tap meanwhile must
    // not pay again.
    if (store.GetInt(KeyOf(id)) == 1) return;
    BrawnManager& progress = world().Part<BrawnManager>();
    // Having exactly the price is enough: 500 coins buy a gun that costs 500 and leave 0. With
    // fewer, the coin panel opens and nothing is charged.
    if (progress.Coins() < item->price) {
        MenuLinks::ShowCoinsPanel(world());
        return;
    }
    const int price = item->price;
    SaveAction(
        world(), this,
        [&] {
            progress.DelCoins(price);
            store.SetInt(KeyOf(id), 1);
        },
        [this, id] {
            // Reads the flag just saved, which turns the price into the owned text and hides the
            // buy button.
            GetGun(id);
            ChangeCoins();
            MenuCounters::ChangeCoins(world());
            MenuLinks::ShowMessage(world(), "购买商品成功!", "Buy item successful!");
        });
}

}  // namespace game
