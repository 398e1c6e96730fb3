// The gun shop, stocked with the site's tools: the shown tool's picture, a row of thumbnails
// to choose one, its name, five rating bars, its price and the buy button, and the coin
// balance with the way to the coin panel. The shown tool's thumbnail is framed.
#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "rewards/GunShopPanel.h"

namespace content {

using namespace rewardkit;

namespace {

// One tool's row in kStock. The row's index serves as the tool's id: it names the objects, picks
// the picture and is what a thumbnail passes to GetGun.
struct Stock {
    const char* name;
    const char* nameCh;
    int price;
    float damage, accuracy, fireRate, portablity, bullets;
};

// Order matters, since art::Gun draws by the same index. It knows ids 0 to 5 and clamps the rest,
// so a seventh row would show the sixth tool's picture until a drawing is added there.
constexpr Stock kStock[] = {
    {"Nail Gun", "射钉枪", 0, 0.5f, 0.6f, 0.7f, 0.8f, 0.6f},
    {"Rivet Gun", "铆钉枪", 800, 0.6f, 0.7f, 0.5f, 0.7f, 0.5f},
    {"Staple Gun", "打钉枪", 1200, 0.4f, 0.8f, 0.9f, 0.9f, 0.8f},
    {"Caulking Gun", "打胶枪", 1500, 0.3f, 0.9f, 0.3f, 0.6f, 1.0f},
    {"Heat Gun", "热风枪", 2000, 0.8f, 0.5f, 0.6f, 0.5f, 0.4f},
    {"Spray Gun", "喷漆枪", 3000, 0.7f, 0.6f, 1.0f, 0.4f, 0.9f},
};

// Returns the coloured fill, not the track behind it, so the caller can set the rating through its
// fill value. Rows step down by 52: row 0 sits at y 110 and row 4 at -98.
engine::Picture& RatingBar(engine::Transform* parent, int row, const std::string& chinese, const std::string& english) {
    float y = 110.0f - 52.0f * static_cast<float>(row);
    Line("Rating" + std::to_string(row), parent, {0.5f, 0.5f}, {-150, y}, {130, 44}, chinese, english, 26);
    engine::SceneObject& track = UiObject("Track" + std::to_string(row), parent, {0.5f, 0.5f}, {70, y}, {280, 24});
    AddPicture(track, glm::vec4(0.1f, 0.1f, 0.1f, 0.6f)).hitTestable = false;
    engine::SceneObject& fill = FullScreen("Fill", &track.transform());
    engine::Picture& bar = AddPicture(fill, colors::kIron);
    bar.hitTestable = false;
    bar.fillShape = engine::PictureFill::Horizontal;
    // Starts empty; the bar has no length until a rating is written to it.
    bar.fill = 0.0f;
    return bar;
}

}  // namespace

// PanelFrame hands back the box through its last argument, so it has to run before anything is
// placed. The rest fills in the panel's fields and stocks the stage from kStock.
void BuildGunShopPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::GunShopPanel>(root, {1100, 640}, "工具商店", "Tool Shop", box);
    engine::Transform* boxT = &box->transform();
    panel.closeBtn = &CloseCross(boxT);

    engine::SceneObject& wallet = UiObject("Wallet", boxT, {0.0f, 1.0f}, {150, -60}, {220, 64});
    AddPicture(wallet, glm::vec4(0, 0, 0, 0.35f)).hitTestable = false;
    Icon("Coin", &wallet.transform(), {0.0f, 0.5f}, {30, 0}, {52, 52}, art::Coin(root.world()));
    panel.coins = &PlainLabel("Coins", &wallet.transform(), {0.5f, 0.5f}, {10, 0}, {110, 64}, 32, colors::kIron);
    engine::SceneObject& more = UiObject("CoinsBtn", &wallet.transform(), {1.0f, 0.5f}, {0, 0}, {56, 56});
    AddPicture(more, rewardkit::kGreen);
    AddText(FullScreen("Text", &more.transform()), "+", "+", 40, colors::kWhite);
    panel.coinsBtn = more.AddComponent<engine::Button>();

    engine::SceneObject& stage = UiObject("Stage", boxT, {0.5f, 0.5f}, {-250, 40}, {460, 320});
    AddPicture(stage, glm::vec4(1, 1, 1, 0.08f)).hitTestable = false;
    // The click handlers below hold this reference instead of the panel's address, so that a click
    // after the panel is gone finds null and does nothing.
    engine::Ref<game::GunShopPanel> shop(&panel);
    int count = static_cast<int>(std::size(kStock));
    for (int id = 0; id < count; ++id) {
        const Stock& s = kStock[id];
        // Every tool fills the whole stage, one on top of another, so showing one means hiding the
        // others. None is hidden here.
        engine::SceneObject& item = FullScreen("Gun" + std::to_string(id), &stage.transform());
        Icon("Picture", &item.transform(), {0.5f, 0.5f}, {0, 0}, {420, 262}, art::Gun(root.world(), id));
        auto* gun = item.AddComponent<game::GunsItem>();
        gun->id = id;
        gun->name = s.name;
        gun->nameCh = s.nameCh;
        gun->price = s.price;
        gun->Damage = s.damage;
        gun->Accuracy = s.accuracy;
        gun->FireRate = s.fireRate;
        gun->Portablity = s.portablity;
        gun->Bullets = s.bullets;
        panel.gunsItems.push_back(gun);

        // Under the stage, clear of the advert band along the bottom edge.
        float x = -250.0f + 78.0f * (static_cast<float>(id) - 2.5f);
        // The shown gun's frame round its thumbnail: it comes and goes with the gun.
        engine::SceneObject& chosen = UiObject("Chosen", &item.transform(), {0.5f, 0.5f}, {x + 250.0f, -210}, {82, 70});
        // The frame hangs under the tool's item, whose centre is the stage's at (-250, 40), so the
        // thumbnail's place is converted: x + 250, and -170 - 40 = -210. At 82 by 70 it reaches 5
        // units past the 72 by 60 thumbnail on each side.
        AddPicture(chosen, colors::kIron).hitTestable = false;
        // Parented to the box and not to the item, so it can still be tapped while its tool is
        // hidden. The 2.5 centres six thumbnails under the stage: x runs from -445 for id 0 to -55
        // for id 5. Another number of tools needs another middle.
        engine::SceneObject& thumb = UiObject("Pick" + std::to_string(id), boxT, {0.5f, 0.5f}, {x, -170}, {72, 60});
        AddPicture(thumb, glm::vec4(0.30f, 0.33f, 0.38f, 1));
        Icon("Picture", &thumb.transform(), {0.5f, 0.5f}, {0, 0}, {66, 42}, art::Gun(root.world(), id));
        // Both captures are copies, because the loop's variables are gone by the time a click
        // arrives.
        thumb.AddComponent<engine::Button>()->onClick.AddListener([shop, id] {
            if (game::GunShopPanel* p = shop.Get()) p->GetGun(id);
        });
    }

    engine::SceneObject& info = UiObject("Info", boxT, {0.5f, 0.5f}, {270, 30}, {460, 400});
    panel.GunName = &PlainLabel("GunName", &info.transform(), {0.5f, 1.0f}, {0, -20}, {440, 60}, 40, colors::kIron);
    // The row numbers only set the height; each bar needs its own, or two would overlap.
    panel.damageBar = &RatingBar(&info.transform(), 0, "伤害", "Damage");
    panel.accuracyBar = &RatingBar(&info.transform(), 1, "精准", "Accuracy");
    panel.fireRateBar = &RatingBar(&info.transform(), 2, "射速", "Fire rate");
    panel.portablityBar = &RatingBar(&info.transform(), 3, "便携", "Portability");
    panel.bulletsBar = &RatingBar(&info.transform(), 4, "弹量", "Bullets");
    panel.GunPrice = &PlainLabel("GunPrice", &info.transform(), {0.5f, 0.0f}, {-110, 40}, {200, 60}, 32, colors::kWhite);
    panel.buyBtn = &MakeButton("BuyBtn", &info.transform(), {0.5f, 0.0f}, {110, 40}, {200, 80}, "购买", "Buy");
}

}  // namespace content
