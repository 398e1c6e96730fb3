/*
 * Registers the templates of the coin, energy, gift pack, reward and skin shop panels. Each
 * builder gets its box from PanelFrame, fills it and stores the widgets in the panel's fields; no
 * click handlers are added here. The coin and energy panels share one builder, and the gift pack
 * shares their reward layout. Amounts given here are display text only, so they have to be kept in
 * step with the code that grants the rewards.
 */
#include "Icons.h"
#include "MenuKit.h"
#include "MenuTemplates.h"
#include "content/PanelFrame.h"
#include "platform/core/Resources.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/MachineSkins.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "ui/shop/TipsPanel.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A reward box: the icon, the amount beside it and a line saying how it is earned.
void RewardLine(engine::Transform* box, const std::string& icon, const std::string& amount, const std::string& lineZh,
                const std::string& lineEn) {
    // The icon sits left of the centre and the amount right of it, so the two read as one line
    // above the message.
    Icon("RewardIcon", box, kCentre, {-70, 40}, 96, icon);
    engine::SceneObject& value = UiObject("Amount", box, kCentre, {60, 40}, {200, 90});
    AddLabel(value, 56, colors::kIron).text = amount;
    Line("Message", box, kCentre, {0, -50}, {580, 50}, lineZh, lineEn, 28);
}

// A panel whose one offer is a rewarded video: the reward, a close button and the video's.
template <class T>
void BuildVideoOffer(engine::SceneObject& root, const std::string& titleZh, const std::string& titleEn,
                     const std::string& icon, const std::string& amount, const std::string& lineZh,
                     const std::string& lineEn, const std::string& offerEn) {
    // T has to offer freeBtn and noBtn. box is null until PanelFrame sets it.
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<T>(root, {640, 420}, titleZh, titleEn, box);
    engine::Transform* b = &box->transform();
    RewardLine(b, icon, amount, lineZh, lineEn);
    // The Chinese caption is the same for every offer; only the English one comes from the caller.
    panel.freeBtn = &IconButton("FreeBtn", b, {0.5f, 0.0f}, {130, 70}, {260, 84}, "Video", "免费领取", offerEn);
    panel.noBtn = &MakeButton("NoBtn", b, {0.5f, 0.0f}, {-140, 70}, {200, 84}, "关闭", "Close");
    // The back key declines the offer and does not start the video.
    panel.noBtn->backKey = true;
}

void BuildGetCoinsPanel(engine::SceneObject& root) {
    // The amount appears three times, as the large figure and in both sentences, so a change has
    // to touch all of them.
    BuildVideoOffer<game::GetCoinsPanel>(root, "免费金币", "Free Coins", "Coin", "2000", "观看视频领取2000金币",
                                         "Watch a video to get 2000 coins", "Get Coins");
}

void BuildBrawnPanel(engine::SceneObject& root) {
    BuildVideoOffer<game::BrawnPanel>(root, "补充体力", "Get Energy", "Energy", "10", "观看视频领取10体力",
                                      "Watch a video to get 10 energy", "Get 10");
}

void BuildPackPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::PackPanel>(root, {640, 440}, "暑期大礼包", "Summer Gift Pack", box);
    engine::Transform* b = &box->transform();
    // The panel keeps its own reference to the gift picture, the same one the reward line shows.
    panel.itemSprite = icons::Get(root.world(), "Gift");
    RewardLine(b, "Gift", "15", "观看视频领取15体力,仅限一次", "Watch a video for 15 energy, once only");
    // Under the claim button, so it shows once the pack is claimed and the button hidden.
    Line("Claimed", b, {0.5f, 0.0f}, {130, 70}, {260, 84}, "已领取", "Claimed", 32, glm::vec4(0.7f, 0.7f, 0.7f, 1));
    // Has to keep the anchor, position and size of the label above and be created after it,
    // otherwise "Claimed" would show beside or over the button.
    panel.getPackBtn = &IconButton("GetPackBtn", b, {0.5f, 0.0f}, {130, 70}, {260, 84}, "Video", "领取", "Claim");
    panel.closeBtn = &MakeButton("CloseBtn", b, {0.5f, 0.0f}, {-140, 70}, {200, 84}, "关闭", "Close");
    panel.closeBtn->backKey = true;
}

void BuildTipsPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::TipsPanel>(root, {560, 400}, "恭喜获得", "You Got", box);
    engine::Transform* b = &box->transform();
    // Energy is only the picture the panel starts with; the sprites listed below are there for the
    // panel to pick from. The count label starts without text.
    panel.image = &Icon("Image", b, kCentre, {-80, 20}, 96, "Energy");
    engine::SceneObject& count = UiObject("CountText", b, kCentre, {70, 20}, {260, 90});
    panel.countText = &AddLabel(count, 48, colors::kIron);
    // Type 1: coins; type 2: energy.
    panel.sprites = {icons::Get(root.world(), "Coin"), icons::Get(root.world(), "Energy")};
    panel.getBtn = &MakeButton("GetBtn", b, {0.5f, 0.0f}, {0, 70}, {240, 84}, "领取", "Collect");
    panel.getBtn->backKey = true;  // the panel's only way out
}

void BuildSkinShopPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::SkinShopPanel>(root, {1040, 560}, "皮肤商店", "Skin Shop", box);
    engine::Transform* b = &box->transform();
    panel.CloseBtn = &SymbolButton("CloseBtn", b, {1, 1}, {-46, -46}, 72, "Close", glm::vec4(0.6f, 0.15f, 0.12f, 1));
    panel.CloseBtn->backKey = true;
    panel.coins = &Counter("Coins", b, {0, 1}, {150, -60}, {230, 60}, "Coin");
    panel.GetCoinsBtn = &SymbolButton("GetCoinsBtn", b, {0, 1}, {300, -60}, 64, "Video", colors::kButton);
    const float width = 230.0f;
    // Centre of the first card in a row of four. Cards are 230 wide with gaps of 16, a step of
    // 246, so the row starts at -1.5 * 246 = -369 and ids 0 to 3 land on -369, -123, 123 and 369.
    // Another number of skins needs another factor, and wider cards a wider box.
    const float first = -1.5f * (width + 16.0f);
    for (const game::MachineSkin& skin : game::kMachineSkins) {
        // Name and place come from the skin's id, not from its turn in the loop. Ids therefore
        // have to run from 0 without gaps, and two equal ids would put their cards on top of each
        // other.
        engine::SceneObject& entry = UiObject("Skin" + std::to_string(skin.id), b, kCentre,
                                              {first + static_cast<float>(skin.id) * (width + 16.0f), -30}, {width, 360});
        // The card and the swatch parts are decoration and take no hits.
        AddPicture(entry, glm::vec4(0.12f, 0.13f, 0.16f, 1)).hitTestable = false;
        auto* item = entry.AddComponent<game::SkinItem>();
        item->id = skin.id;
        item->price = skin.price;
        // Follows the order of kMachineSkins; each item also carries its id, so it can be told
        // apart without its index.
        panel.skinItems.push_back(item);
        // A swatch of the paint on a machine-shaped block.
        engine::SceneObject& swatch = UiObject("Paint", &entry.transform(), {0.5f, 1.0f}, {0, -90}, {170, 110});
        AddPicture(swatch, skin.paint).hitTestable = false;
        // 40 high and centred 20 above the swatch's top edge, so the cab stands exactly on the
        // body, to the right of its middle.
        engine::SceneObject& cab = UiObject("Cab", &swatch.transform(), {0.7f, 1.0f}, {0, 20}, {60, 40});
        AddPicture(cab, skin.paint).hitTestable = false;
        // 190 wide against the body's 170, so the tracks stick out 10 on each side. Their centre
        // is 10 below the bottom edge, which leaves them overlapping the body by 2.
        engine::SceneObject& tracks = UiObject("Tracks", &swatch.transform(), {0.5f, 0.0f}, {0, -10}, {190, 24});
        AddPicture(tracks, glm::vec4(0.15f, 0.15f, 0.17f, 1)).hitTestable = false;
        Line("Name", &entry.transform(), {0.5f, 1.0f}, {0, -185}, {width, 44}, skin.nameZh, skin.nameEn, 28);
        // Holds both the coin icon and the number, so switching off priceObj hides the whole price
        // at once.
        engine::SceneObject& price = UiObject("Price", &entry.transform(), {0.5f, 0.0f}, {0, 128}, {width, 44});
        Icon("Coin", &price.transform(), {0.5f, 0.5f}, {-50, 0}, 36, "Coin");
        engine::SceneObject& priceValue = UiObject("PriceText", &price.transform(), {0.5f, 0.5f}, {30, 0}, {120, 44});
        item->priceText = &AddLabel(priceValue, 28, colors::kIron);
        item->priceObj = &price;
        // Buy, Use and In Use share one place and size, and none is hidden here. SkinItem has to
        // leave just the one that fits the skin's state active, or they cover each other.
        item->buyBtn = &MakeButton("BuyBtn", &entry.transform(), {0.5f, 0.0f}, {0, 56}, {190, 76}, "购买", "Buy");
        item->UseBtn = &MakeButton("UseBtn", &entry.transform(), {0.5f, 0.0f}, {0, 56}, {190, 76}, "使用", "Use");
        engine::Button& used = MakeButton("UsedBtn", &entry.transform(), {0.5f, 0.0f}, {0, 56}, {190, 76}, "使用中", "In Use");
        // Marks the skin in use and does nothing when pressed. Its green tint relies on MakeButton
        // putting a Picture on the button's own object.
        used.interactable = false;
        used.sceneObject().GetComponent<engine::Picture>()->color = glm::vec4(0.45f, 0.75f, 0.40f, 1);
        item->UsedBtn = &used;
    }
}

}  // namespace

// Keeps each template under its panel type's PanelName, the name it has to be asked for by.
void RegisterShopTemplates(engine::World& world) {
    RegisterPanelTemplate(world, game::GetCoinsPanel::PanelName, BuildGetCoinsPanel);
    RegisterPanelTemplate(world, game::BrawnPanel::PanelName, BuildBrawnPanel);
    RegisterPanelTemplate(world, game::PackPanel::PanelName, BuildPackPanel);
    RegisterPanelTemplate(world, game::TipsPanel::PanelName, BuildTipsPanel);
    RegisterPanelTemplate(world, game::SkinShopPanel::PanelName, BuildSkinShopPanel);
}

}  // namespace content
