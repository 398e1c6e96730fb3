/*
 * Connects the main menu's buttons to their panels, keeps its counters current and starts the
 * stored level directly. Init sets up the first-run progress, asks the channel which entrances to
 * show, binds the buttons and fills the counters. After that Update drives the energy refill
 * through GetBrawn, and the CounterPanel methods rewrite a label when a balance changes. Answers
 * from the bridge come through callbacks that hold a Ref to the panel and stop when it is gone.
 */
#include "MainPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/UiTweens.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "rewards/ExitPanel.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/SettingPanel.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "platform/core/World.h"

namespace game {

namespace {

// The panel's work first, then the click.
template <class Work>
void OnClick(engine::Ref<engine::Button>& button, Work work) {
    // An unset button is skipped. The listener keeps the world and a copy of the work, nothing of
    // the caller's locals.
    if (engine::Button* b = button.Get()) {
        b->onClick.AddListener([&world = b->world(), work] {
            work();
            BKMusic::Click(world);
        });
    }
}

// By name: the level select builds on this menu (it hides it) and is opened so.
void Opens(engine::Ref<engine::Button>& button, const char* panel) {
    // Tested here as well as in OnClick, because the world is taken from the button before OnClick
    // is reached.
    engine::Button* b = button.Get();
    if (!b) return;
    OnClick(button, [&world = b->world(), panel] { world.Part<UIManager>().ShowPanel(panel); });
}

// For panels whose type is known here: the name comes from the class, so it cannot drift from the
// one the panel declares.
template <class T>
void Opens(engine::Ref<engine::Button>& button) {
    Opens(button, T::PanelName);
}

// The stored level, for no energy. Before any level was chosen there is none: level 1. The
// level in memory follows the stored one, so a win unlocks the level after it.
void QuickPlay(engine::World& world) {
    const int stored = world.Part<engine::Store>().Current().GetInt(std::string(ProgressKeys::PlayLevelNumber));
    // A stored 0, or a number above kLevelCount, is replaced by 1; one within the range is left
    // alone. The line below reads the level back after this correction.
    if (stored < 1 || stored > kLevelCount) SetPlayLevel(world, 1);
    world.Part<BrawnManager>().tempLevelId = PlayLevel(world);
    world.Part<engine::Scenes>().Load("LoadScene");
}

void Show(engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->sceneObject().SetActive(shown);
}

}  // namespace

void MainPanel::Init() {
    // Runs before the counters are filled at the end of Init, so they show the first-run amounts.
    world().Part<BrawnManager>().InitFirstRun(firstValueName);
    engine::Ref<MainPanel> self(this);
    // The answer may arrive after the panel is destroyed, so it goes through the Ref and gives up
    // when that is empty.
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        MainPanel* panel = self.Get();
        if (!panel) return;
        Show(panel->moveBtn, channel.moreGames);
        Show(panel->privacyBtn, channel.ysclBtn);
    }));
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        MainPanel* panel = self.Get();
        if (!panel) return;
        // Flags beyond the entrances there are have nothing to switch.
        for (size_t i = 0; i < channel.entranceArr.size() && i < panel->sceneEntrance.size(); ++i) {
            engine::SetActive(panel->sceneEntrance[i], channel.entranceArr[i]);
        }
    }));
    Opens(playOneBtn, "LevelPanel");
    OnClick(playTwoBtn, [world = &world()] { QuickPlay(*world); });
    OnClick(privacyBtn, [world = &world()] { AdShow::AdYscl(*world); });
    OnClick(moveBtn, [world = &world()] { AdShow::AdMore(*world); });
    Opens<SettingPanel>(settingBtn);
    Opens<GetCoinsPanel>(coinsBtn);
    Opens<BrawnPanel>(brawnBtn);
    Opens<PackPanel>(packBtn);
    Opens<SkinShopPanel>(skinBtn);
    Opens<SignPanel>(signBtn);
    Opens<GunShopPanel>(shopBtn);
    Opens<TurnPanel>(turnBtn);
    Opens<GirdPanel>(girdBtn);
    if (engine::Button* b = debugBtn.Get()) b->onClick.AddListener([] {});
    ChangeCoins();
    ChangeBrawn();
}

// The background starts fully transparent and fades in once the picture request is answered, with
// or without a picture.
void MainPanel::ShowPanel() {
    sceneObject().SetActive(true);
    if (bgImg) bgImg->color = glm::vec4(0, 0, 0, 0);
    engine::Ref<MainPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::Img, 3, PictureListener([self](std::shared_ptr<engine::Sprite> picture) {
        MainPanel* panel = self.Get();
        engine::Picture* bg = panel ? panel->bgImg.Get() : nullptr;
        if (!bg) return;
        if (picture) {
            // White tint so the picture keeps its own colours, with alpha still 0 for the fade.
            // Without a picture the tint stays the black set above.
            bg->color = glm::vec4(1, 1, 1, 0);
            bg->sprite = picture;
        } else {
            engine::Log::Debug("未获得主菜单页面图片");
        }
        engine::UiTweens::Fade(*bg, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc);
    }));
    AdShow::AdHome(world());
}

// The object is switched off before the base class gets the callback.
void MainPanel::HidePanel(std::function<void()> cellBack) {
    sceneObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

// The refill is checked from here, so the energy and its time move on only while this panel is
// being updated.
void MainPanel::Update() {
    GetBrawn();
    // Back with nothing over the menu to close: the player wants to leave the game.
    if (world().Part<engine::ButtonKeys>().BackUnanswered()) ExitPanel::Ask(world());
}

void MainPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(world().Part<BrawnManager>().Coins());
}

// Shows the energy as a share of the maximum, such as "3/5". The time label is visible only below
// the maximum and is switched here, so this must run after every change of energy.
void MainPanel::ChangeBrawn() {
    BrawnManager& progress = world().Part<BrawnManager>();
    if (brawns) brawns->text = std::to_string(progress.Brawns()) + "/" + std::to_string(progress.BrawnsMax);
    if (brawnsTime) brawnsTime->sceneObject().SetActive(progress.Brawns() < progress.BrawnsMax);
}

void MainPanel::GetBrawn() {
    RefillResult refill = world().Part<BrawnManager>().CheckRefill();
    // Keeps the whole span, unlike the label: 75 minutes and 30 seconds give 4530 seconds here and
    // "15:30" on screen.
    timeSpan = std::chrono::seconds(refill.minutes * 60 + refill.seconds);
    // The minutes component: an hour or more away shows only what is past the whole hours.
    if (brawnsTime) brawnsTime->text = std::to_string(refill.minutes % 60) + ":" + std::to_string(refill.seconds);
    // The energy label is rewritten only when the refill moved its stamp, not on every frame.
    if (refill.stampReset) ChangeBrawn();
}

}  // namespace game
