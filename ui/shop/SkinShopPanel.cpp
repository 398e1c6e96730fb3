/*
 * Sells skins for coins and keeps track of which one is in use. Each skin's state is stored under
 * its own key as 0, 1 or 2, and the number of the skin in use is stored separately. Buy and Use
 * change these values inside a save, and RefItem redraws the entries from the store once it
 * completes. The entries therefore show what is stored and decide nothing themselves.
 */
#include "SkinShopPanel.h"

#include "GetCoinsPanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/UIManager.h"

namespace game {

// The id is appended to the prefix, so skin 2 has a key ending in "2".
int SkinShopPanel::StoredState(int id) const { return world().Part<engine::Store>().Current().GetInt(SaveSkinName + std::to_string(id)); }

void SkinShopPanel::StoreState(int id, int state) const {
    world().Part<engine::Store>().Current().SetInt(SaveSkinName + std::to_string(id), state);
}

// Returns null for an id outside the list, which is logged, and for an empty reference, which is
// not.
SkinItem* SkinShopPanel::Item(int id) const {
    if (id < 0 || id >= static_cast<int>(skinItems.size())) {
        engine::Log::Error("the skin shop has no skin " + std::to_string(id));
        return nullptr;
    }
    return skinItems[static_cast<size_t>(id)].Get();
}

void SkinShopPanel::Init() {
    ChangeCoins();
    if (CloseBtn) CloseBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<SkinShopPanel>();
        BKMusic::Click(world());
    });
    if (GetCoinsBtn) GetCoinsBtn->onClick.AddListener([this] {
        world().Part<UIManager>().ShowPanel<GetCoinsPanel>();
        BKMusic::Click(world());
    });
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    for (auto& ref : skinItems) {
        SkinItem* item = ref.Get();
        if (!item) continue;
        // The default skin is owned and in use from the first opening.
        if (item->id == 0 && StoredState(0) == 0) {
            // The state and the current number describe the same choice, so they are written in
            // one transaction.
            store.Transaction([&] {
                StoreState(0, 2);
                store.SetInt(SaveCurrentSkinName, 0);
            });
        }
        item->UpdateState(StoredState(item->id));
    }
}

void SkinShopPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(world().Part<BrawnManager>().Coins());
}

void SkinShopPanel::Buy(int id) {
    BKMusic::Click(world());
    SkinItem* item = Item(id);
    if (!item) return;
    // Its buy button stays up until the purchase is on the disk: a second tap meanwhile
    // must not pay again.
    if (StoredState(id) != 0) return;
    BrawnManager& progress = world().Part<BrawnManager>();
    // An exact balance is enough: 300 coins buy a skin priced 300 and leave 0. With 299 the coin
    // panel opens and nothing is stored.
    if (progress.Coins() < item->price) {
        world().Part<UIManager>().ShowPanel<GetCoinsPanel>();
        return;
    }
    const int price = item->price;
    SaveAction(
        world(), this,
        [&] {
            progress.DelCoins(price);
            StoreState(id, 1);
        },
        [this] {
            MenuCounters::ChangeCoins(world());
            ChangeCoins();
            RefItem();
        });
}

void SkinShopPanel::Use(int id) {
    BKMusic::Click(world());
    if (!Item(id)) return;
    SaveAction(
        world(), this,
        [&] {
            // The old skin goes back to owned before the new one is marked. With skin 1 in use,
            // Use(3) stores 1 for skin 1 and 2 for skin 3. Choosing the skin already in use ends
            // at 2 again, because its own mark is written last.
            for (auto& ref : skinItems) {
                if (SkinItem* item = ref.Get(); item && StoredState(item->id) == 2) StoreState(item->id, 1);
            }
            StoreState(id, 2);
            // SkinInUse reads this number when a machine is painted, so it has to change along
            // with the states.
            world().Part<engine::Store>().Current().SetInt(SaveCurrentSkinName, id);
        },
        [this] { RefItem(); });
}

void SkinShopPanel::RefItem() {
    for (auto& ref : skinItems) {
        if (SkinItem* item = ref.Get()) item->UpdateState(StoredState(item->id));
    }
}

void SkinShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void SkinShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

}  // namespace game
