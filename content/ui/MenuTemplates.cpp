/*
 * Registers the templates of five panels: start, loading, main menu, level select and unlock. Each
 * builder is handed a root object, puts the panel component on it, directly or through PanelFrame,
 * then lays out the widgets and stores pointers to them in the panel's fields. Most buttons are
 * only stored here, with no click handler added; the level panel is the exception and binds its
 * level, page and unlock buttons itself. Those handlers hold an engine::Ref to the panel and check
 * it on every click.
 */
#include "MenuTemplates.h"

#include "MenuKit.h"
#include "content/bridge/ChannelEntries.h"
#include "content/PanelFrame.h"
#include "content/site/TaskTexts.h"
#include "gameplay/LoadPanel.h"
#include "gameplay/StartPanel.h"
#include "platform/core/Resources.h"
#include "platform/ui/TransparencyGroup.h"
#include "progress/PlayLevel.h"
#include "ui/level/LevelPanel.h"
#include "ui/level/UnlockPanel.h"
#include "ui/menu/MainPanel.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Anchors at opposite corners with a size of zero make the rect follow its parent's full area at
// any resolution. The group added to the root lets the whole panel be faded as one.
engine::UiRect& FullScreenRoot(engine::SceneObject& root) {
    engine::UiRect& rect = engine::UiRect::Of(root);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    root.AddComponent<engine::TransparencyGroup>();
    return rect;
}

// The start and loading screens look alike: backdrop, title, caption, bar.
template <class T>
void BuildLoadingScreen(engine::SceneObject& root, const std::string& captionZh, const std::string& captionEn) {
    // T has to offer the fields filled below: rectTransform, bgImg, formTransForm, loadText,
    // slider and fillImg. A panel type lacking one of them fails to compile.
    engine::UiRect& rect = FullScreenRoot(root);
    auto* panel = root.AddComponent<T>();
    panel->rectTransform = &rect;
    engine::SceneObject& background = FullScreen("Background", &root.transform());
    panel->bgImg = &AddPicture(background, glm::vec4(0, 0, 0, 1));
    // The background carries a group besides the root's. The form is its child, so fading this
    // group takes the title, caption and bar along.
    background.AddComponent<engine::TransparencyGroup>();
    engine::SceneObject& form = FullScreen("Form", &background.transform());
    panel->formTransForm = &engine::UiRect::Of(form);
    Line("Title", &form.transform(), {0.5f, 0.6f}, {0, 0}, {900, 120}, "黄铁工地", "Yellow Iron", 72, colors::kIron);
    panel->loadText = &Line("LoadText", &form.transform(), {0.5f, 0.0f}, {0, 170}, {600, 60}, captionZh, captionEn, 32);
    engine::Slider& bar = MakeSlider("LoadBar", &form.transform(), {0.5f, 0.0f}, {0, 110}, {800, 26}, 0, 1, 0);
    // The bar only shows progress, so the player must not be able to drag it.
    bar.interactable = false;
    panel->slider = &bar;
    // Relies on MakeSlider having given the bar a fill rect; the pointer is followed without a
    // check.
    panel->fillImg = bar.fillRect->sceneObject().GetComponent<engine::Picture>();
}

void BuildMainPanel(engine::SceneObject& root) {
    engine::UiRect& rect = FullScreenRoot(root);
    auto* panel = root.AddComponent<game::MainPanel>();
    panel->rectTransform = &rect;
    engine::SceneObject& content = FullScreen("Content", &root.transform());
    // Backdrop and form both sit under this object, so its group can fade them together, apart
    // from the root's own group.
    content.AddComponent<engine::TransparencyGroup>();
    engine::SceneObject& background = FullScreen("Background", &content.transform());
    panel->bgImg = &AddPicture(background, glm::vec4(0, 0, 0, 0));
    panel->bgImg->SetSprite("UI/MenuBackdrop");
    // The backdrop covers the whole screen; left hit-testable, it could catch presses meant for
    // whatever lies under the panel.
    panel->bgImg->hitTestable = false;
    engine::SceneObject& form = FullScreen("Form", &content.transform());
    panel->formTransForm = &engine::UiRect::Of(form);
    engine::Transform* f = &form.transform();

    // Top left: energy with the refill clock and its "+", then coins with theirs.
    panel->brawns = &Counter("Brawns", f, {0, 1}, {170, -52}, {260, 64}, "Energy");
    // Parented to the counter's value label, not to the form, so the clock moves and hides with
    // that label. It hangs from the label's left edge, 44 units below its middle.
    engine::SceneObject& clock = UiObject("BrawnsTime", &panel->brawns->sceneObject().transform(), {0, 0.5f}, {20, -44},
                                          {120, 30});
    panel->brawnsTime = &AddLabel(clock, 22, glm::vec4(0.8f, 1.0f, 0.8f, 1));
    panel->brawnsTime->alignment = engine::TextAlignment::MiddleLeft;
    // Sits just right of its counter: the pill is 260 wide around x = 170 and ends at 300, while
    // this button is 64 wide around 335 and starts at 303. The coins pair repeats this 360 units
    // further right.
    panel->brawnBtn = &SymbolButton("BrawnBtn", f, {0, 1}, {335, -52}, 64, "Video", colors::kButton);
    panel->coins = &Counter("Coins", f, {0, 1}, {530, -52}, {260, 64}, "Coin");
    panel->coinsBtn = &SymbolButton("CoinsBtn", f, {0, 1}, {695, -52}, 64, "Video", colors::kButton);

    // Top right: settings, privacy, more games.
    panel->settingBtn = &SymbolButton("SettingBtn", f, {1, 1}, {-60, -52}, 76, "Gear", glm::vec4(0.1f, 0.11f, 0.14f, 0.85f));
    panel->privacyBtn = &SymbolButton("PrivacyBtn", f, {1, 1}, {-150, -52}, 76, "Shield", glm::vec4(0.1f, 0.11f, 0.14f, 0.85f));
    panel->moveBtn = &SymbolButton("MoreBtn", f, {1, 1}, {-240, -52}, 76, "More", glm::vec4(0.1f, 0.11f, 0.14f, 0.85f));
    panel->moveBtn->sceneObject().SetActive(false);  // until the channel asks for it

    Line("Title", f, {0.5f, 0.74f}, {0, 0}, {760, 120}, "黄铁工地", "Yellow Iron", 88, colors::kIron);
    Line("Subtitle", f, {0.5f, 0.74f}, {0, -72}, {760, 40}, "推土 挖掘 运输 装载", "Doze · Dig · Haul · Load", 28);
    panel->playOneBtn = &IconButton("PlayOneBtn", f, {0.5f, 0.42f}, {0, 0}, {360, 104}, "Play", "开始游戏", "Play");
    panel->playTwoBtn = &IconButton("PlayTwoBtn", f, {0.5f, 0.42f}, {0, -124}, {300, 80}, "Play", "快速开始", "Quick Play");

    // The reward and shop entrances down both sides.
    panel->signBtn = &TileButton("SignBtn", f, {0, 0.5f}, {82, 120}, 116, "Star", "签到", "Sign-in");
    // The wheel button gets a holder of its own, which is handed to AddMenuChannelEntries below.
    // As the holder fills the form, the button's anchor falls where its neighbours' do and the
    // column stays aligned at steps of 130.
    engine::SceneObject& wheelEntry = FullScreen("WheelEntry", f);
    panel->turnBtn = &TileButton("TurnBtn", &wheelEntry.transform(), {0, 0.5f}, {82, -10}, 116, "Wheel", "转盘", "Wheel");
    panel->girdBtn = &TileButton("GirdBtn", f, {0, 0.5f}, {82, -140}, 116, "Grid", "九宫格", "Lucky Grid");
    panel->shopBtn = &TileButton("ShopBtn", f, {1, 0.5f}, {-82, 120}, 116, "Shop", "商店", "Shop");
    panel->skinBtn = &TileButton("SkinBtn", f, {1, 0.5f}, {-82, -10}, 116, "Skin", "皮肤", "Skins");
    panel->packBtn = &TileButton("PackBtn", f, {1, 0.5f}, {-82, -140}, 116, "Gift", "礼包", "Gift Pack");
    // The lottery and the developer's button have nothing behind them yet: kept, not shown.
    panel->drawBtn = &TileButton("DrawBtn", f, {0, 0.5f}, {82, -270}, 116, "Bag", "抽奖", "Lottery");
    panel->drawBtn->sceneObject().SetActive(false);
    panel->debugBtn = &SymbolButton("DebugBtn", f, {1, 0}, {-40, 40}, 64, "More", colors::kPanel);
    panel->debugBtn->sceneObject().SetActive(false);
    // Lists the six side entrances that are shown. The two buttons hidden just above are left out,
    // so code that walks this list does not touch them.
    panel->sceneEntrance = {&panel->signBtn->sceneObject(), &panel->turnBtn->sceneObject(),
                            &panel->girdBtn->sceneObject(), &panel->shopBtn->sceneObject(),
                            &panel->skinBtn->sceneObject(), &panel->packBtn->sceneObject()};
    // Comes last, when the panel's own widgets and the wheel holder already exist.
    AddMenuChannelEntries(f, wheelEntry);
}

// Lays the levels out in pages of five and shows one page at a time. levelButtons and bestTimes
// get one entry per level across all pages, so in both lists level n is at index n - 1.
void BuildLevelPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    // PanelFrame returns the panel and sets box through its last argument; box is null until then,
    // so nothing may be attached to it earlier.
    auto& panel = PanelFrame<game::LevelPanel>(root, {1000, 500}, "选择关卡", "Select a Level", box);
    // Raised a little, clear of a native advert along the bottom of the screen.
    engine::UiRect::Of(*box).offset = {0, 24};
    engine::Ref<game::LevelPanel> self(&panel);
    engine::Transform* b = &box->transform();
    panel.CloseBtn = &SymbolButton("CloseBtn", b, {1, 1}, {-46, -46}, 72, "Close", glm::vec4(0.6f, 0.15f, 0.12f, 1));
    panel.CloseBtn->backKey = true;
    constexpr int kPerPage = 5;
    // Loaded once per build and then indexed for every level.
    const TaskTexts tasks = TaskTexts::LoadDefault(root.world());
    // Starts a page as long as levels remain, so a partly filled last page is kept: 12 levels
    // would give pages starting at 0, 5 and 10, the last with two buttons.
    for (int page = 0; page * kPerPage < game::kLevelCount; ++page) {
        engine::SceneObject& pageObject = FullScreen("Page" + std::to_string(page + 1), b);
        panel.pages.push_back(&pageObject);
        for (int i = 0; i < kPerPage && page * kPerPage + i < game::kLevelCount; ++i) {
            // Level numbers start at 1 and run on across pages: page 1, i 2 gives 1 * 5 + 2 + 1 =
            // level 8.
            const int level = page * kPerPage + i + 1;
            engine::SceneObject& button = UiObject("Level" + std::to_string(level), &pageObject.transform(), kCentre,
                                                   {-320.0f + 160.0f * static_cast<float>(i), 24}, {140, 150});
            AddPicture(button, colors::kButton);
            // Stored in level order, which the panel needs to get from a level to its button.
            panel.levelButtons.push_back(&button);
            auto* control = button.AddComponent<engine::Button>();
            // The level is captured by value, so each button keeps its own number after the loop
            // has moved on.
            control->onClick.AddListener([self, level] {
                if (game::LevelPanel* p = self.Get()) p->GetClickLevelID(level);
            });
            // Child 0: the lock mark, a shade with a padlock; child 1: the number.
            engine::SceneObject& lock = FullScreen("Lock", &button.transform());
            // The shade covers the whole button but takes no hits, so a press on it still reaches
            // the button below and GetClickLevelID has to deal with locked levels. It starts
            // visible on each level; nothing here removes it.
            AddPicture(lock, glm::vec4(0.05f, 0.05f, 0.07f, 0.62f)).hitTestable = false;
            Icon("Padlock", &lock.transform(), {0.5f, 0.0f}, {0, 28}, 44, "Lock");
            engine::SceneObject& number = UiObject("Number", &button.transform(), {0.5f, 1.0f}, {0, -40}, {140, 70});
            AddLabel(number, 56, colors::kTextDark).text = std::to_string(level);
            panel.bestTimes.push_back(&PlainLabel("BestTime", &button.transform(), {0.5f, 0.0f}, {0, -22}, {160, 32}, 24,
                                                  colors::kWhite));
            // A level whose machines are not built yet says so under its number.
            if (!tasks.levels[static_cast<size_t>(level - 1)].ready) {
                Line("NotReady", &button.transform(), {0.5f, 0.0f}, {0, 66}, {140, 24}, tasks.notReady.zh,
                     tasks.notReady.en, 20, colors::kTextDark);
            }
        }
        // Only the first page starts active. The pages lie on top of each other, so exactly one
        // should be active at a time.
        pageObject.SetActive(page == 0);
    }
    auto& prev = SymbolButton("PrevBtn", b, {0, 0.5f}, {46, 24}, 72, "ArrowLeft", glm::vec4(0.1f, 0.11f, 0.14f, 0.9f));
    prev.onClick.AddListener([self] { if (auto* p = self.Get()) p->PagePrev(); });
    auto& next = SymbolButton("NextBtn", b, {1, 0.5f}, {-46, 24}, 72, "ArrowRight", glm::vec4(0.1f, 0.11f, 0.14f, 0.9f));
    next.onClick.AddListener([self] { if (auto* p = self.Get()) p->PageNext(); });
    auto& unlock = IconButton("UnlockBtn", b, {0.5f, 0.0f}, {-150, 84}, {320, 76}, "Video", "解锁下一关", "Unlock Next");
    unlock.onClick.AddListener([self] { if (auto* p = self.Get()) p->UnLocked(); });
    Line("Cost", b, {0.5f, 0.0f}, {220, 84}, {360, 50}, "每关消耗1点体力", "Each level costs 1 energy", 26);
}

// Both buttons are only stored in the panel, with no handler added here. The back key is tied to
// Close, so it leaves without starting the video.
void BuildUnlockPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::UnlockPanel>(root, {640, 400}, "解锁关卡", "Unlock a Level", box);
    engine::Transform* b = &box->transform();
    Icon("Padlock", b, kCentre, {0, 40}, 96, "Lock");
    Line("Message", b, kCentre, {0, -40}, {580, 50}, "观看视频解锁下一关", "Watch a video to unlock the next level", 28);
    panel.unLockBtn = &IconButton("UnLockBtn", b, {0.5f, 0.0f}, {130, 70}, {240, 84}, "Video", "解锁", "Unlock");
    panel.closeBtn = &MakeButton("CloseBtn", b, {0.5f, 0.0f}, {-130, 70}, {200, 84}, "关闭", "Close");
    panel.closeBtn->backKey = true;
}

}  // namespace

// Each template is stored under its panel type's own PanelName. The start and loading screens go
// through lambdas because a registered builder takes only the root, while the shared builder also
// needs its captions.
void RegisterMenuTemplates(engine::World& world) {
    RegisterPanelTemplate(world, game::StartPanel::PanelName,
             [](engine::SceneObject& root) { BuildLoadingScreen<game::StartPanel>(root, "正在启动...", "Starting..."); });
    RegisterPanelTemplate(world, game::LoadPanel::PanelName,
             [](engine::SceneObject& root) { BuildLoadingScreen<game::LoadPanel>(root, "加载中...", "Loading..."); });
    RegisterPanelTemplate(world, game::MainPanel::PanelName, BuildMainPanel);
    RegisterPanelTemplate(world, game::LevelPanel::PanelName, BuildLevelPanel);
    RegisterPanelTemplate(world, game::UnlockPanel::PanelName, BuildUnlockPanel);
}

}  // namespace content
