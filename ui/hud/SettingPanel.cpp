#include "SettingPanel.h"

#include "audio/BKMusic.h"
#include "audio/LanguageManager.h"
#include "audio/LanguageTextComponent.h"
#include "bridge/AdShow.h"
#include "bridge/ChannelObj.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/BestTimes.h"
#include "progress/BrawnManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->sceneObject().SetActive(on);
}

// The distribution channels whose builds have no sound switch.
bool WithoutSoundSwitch(Channel channel) {
    return channel == Channel::oppo || channel == Channel::oppo_rpk || channel == Channel::oppo_o_rpk;
}

}  // namespace

void SettingPanel::Init() {
    engine::Ref<SettingPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        if (SettingPanel* panel = self.Get()) panel->ApplyChannel(channel);
    }));
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<SettingPanel>();
        BKMusic::Click(world());
    });
    // Either pair switches all audio, music and sound effects together, and both then show
    // the stored state (a pair left as it was would read "On" over silence).
    auto switchAll = [&world = world(), self](bool on) {
        if (BKMusic* music = BKMusic::instance.In(world)) on ? music->OpenSounds() : music->StopSounds();
        if (SettingPanel* panel = self.Get()) panel->ShowSwitches();
        BKMusic::Click(world);  // at volume 0 once switched off
    };
    for (auto* button : {&musicOpenBtn, &soundOpenBtn}) {
        if (*button) (*button)->onClick.AddListener([switchAll] { switchAll(true); });
    }
    for (auto* button : {&musicCloseBtn, &soundCloseBtn}) {
        if (*button) (*button)->onClick.AddListener([switchAll] { switchAll(false); });
    }
    auto ghosts = [&world = world(), self](bool shown) {
        SetGhostsShown(world, shown);
        if (SettingPanel* panel = self.Get()) {
            Show(panel->ghostCloseBtn, shown);
            Show(panel->ghostOpenBtn, !shown);
        }
        BKMusic::Click(world);
    };
    if (ghostOpenBtn) ghostOpenBtn->onClick.AddListener([ghosts] { ghosts(true); });
    if (ghostCloseBtn) ghostCloseBtn->onClick.AddListener([ghosts] { ghosts(false); });
    // The exit and logout panels are the reward games' folder's, which builds on this one.
    if (exitBtn) exitBtn->onClick.AddListener([this] {
        if (BasePanel* exit = world().Part<UIManager>().GetPanel("ExitPanel")) exit->ShowPanel();
        BKMusic::Click(world());
    });
    if (logoutBtn) logoutBtn->onClick.AddListener([this] {
        world().Part<UIManager>().ShowPanel("LogoutPanel");
        BKMusic::Click(world());
    });
    if (qualityBtn) qualityBtn->onClick.AddListener([&world = world(), self] {
        BrawnManager& progress = world.Part<BrawnManager>();
        progress.SetDrawQuality((progress.DrawQuality() + 1) % 3);
        if (SettingPanel* panel = self.Get()) panel->ShowQuality();
        BKMusic::Click(world);
    });
}

void SettingPanel::ShowQuality() {
    engine::Button* button = qualityBtn.Get();
    auto* caption = button ? button->sceneObject().GetComponentInChildren<LanguageTextComponent>(true) : nullptr;
    if (!caption) return;
    static constexpr const char* kChinese[] = {"自动", "高", "低"};
    static constexpr const char* kEnglish[] = {"Auto", "High", "Low"};
    const int quality = world().Part<BrawnManager>().DrawQuality();
    caption->ChineseText = kChinese[quality];
    caption->EnglishText = kEnglish[quality];
    caption->ChangLanguage(world().Part<LanguageChoice>().mLanguage);
}

// The logout button and the mail line are the settings entries of the channel switches
// (bridge/AdShowView, placed with the template): one rule for them wherever they are.
void SettingPanel::ApplyChannel(const ChannelObj& channel) {
    if (WithoutSoundSwitch(channel.initChannel)) {
        for (auto* button : {&musicOpenBtn, &musicCloseBtn, &soundOpenBtn, &soundCloseBtn}) Show(*button, false);
    }
}

void SettingPanel::ShowSwitches() {
    BrawnManager& progress = world().Part<BrawnManager>();
    bool musicOff = progress.MusicValue() == 0.0f;
    Show(musicOpenBtn, musicOff);
    Show(musicCloseBtn, !musicOff);
    bool soundOff = progress.SoundValue() == 0.0f;
    Show(soundOpenBtn, soundOff);
    Show(soundCloseBtn, !soundOff);
    Show(ghostOpenBtn, !GhostsShown(world()));
    Show(ghostCloseBtn, GhostsShown(world()));
}

// Opened over a level, the settings stop its clock as the pause panel does (the player's hands
// are off the machine); in the menu there is nothing to stop.
void SettingPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (world().Part<UIManager>().panelDic.contains(GamePanel::PanelName)) {
        world().Part<GameFreeze>().Hold(GameFreeze::Reason::Settings);
    }
    ShowSwitches();
    ShowQuality();
    ClientIdeSystem::Request(world(), ClientIde::Native, "101", true);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    world().Part<GameFreeze>().Release(GameFreeze::Reason::Settings);
    AdShow::AdHome(world());
}

}  // namespace game
