#include "SettingPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ChannelObj.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/BestTimes.h"
#include "progress/BrawnManager.h"
#include "rewards/ExitPanel.h"
#include "rewards/LogoutPanel.h"
#include "ui/framework/UIManager.h"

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
    ClientIdeSystem::Request(ClientIde::ChannelInfo, ChannelListener([self](const ChannelObj& channel) {
        if (SettingPanel* panel = self.Get()) panel->ApplyChannel(channel);
    }));
    if (closeBtn) closeBtn->onClick.AddListener([] {
        UIManager::Instance().HidePanel<SettingPanel>();
        BKMusic::Click();
    });
    if (musicOpenBtn) musicOpenBtn->onClick.AddListener([self] {
        if (SettingPanel* panel = self.Get()) {
            Show(panel->musicCloseBtn, true);
            Show(panel->musicOpenBtn, false);
        }
        if (BKMusic* music = BKMusic::Instance()) music->OpenSounds();
        BKMusic::Click();
    });
    if (musicCloseBtn) musicCloseBtn->onClick.AddListener([self] {
        if (SettingPanel* panel = self.Get()) {
            Show(panel->musicCloseBtn, false);
            Show(panel->musicOpenBtn, true);
        }
        if (BKMusic* music = BKMusic::Instance()) music->StopSounds();
        BKMusic::Click();  // plays at volume 0 now
    });
    auto ghosts = [self](bool shown) {
        SetGhostsShown(shown);
        if (SettingPanel* panel = self.Get()) {
            Show(panel->ghostCloseBtn, shown);
            Show(panel->ghostOpenBtn, !shown);
        }
        BKMusic::Click();
    };
    if (ghostOpenBtn) ghostOpenBtn->onClick.AddListener([ghosts] { ghosts(true); });
    if (ghostCloseBtn) ghostCloseBtn->onClick.AddListener([ghosts] { ghosts(false); });
    if (exitBtn) exitBtn->onClick.AddListener([] {
        ExitPanel::Ask();
        BKMusic::Click();
    });
    if (logoutBtn) logoutBtn->onClick.AddListener([] {
        UIManager::Instance().ShowPanel<LogoutPanel>();
        BKMusic::Click();
    });
}

// The logout button and the mail line are the settings entries of the channel switches
// (bridge/AdShowView, placed with the template): one rule for them wherever they are.
void SettingPanel::ApplyChannel(const ChannelObj& channel) {
    if (WithoutSoundSwitch(channel.initChannel)) {
        for (auto* button : {&musicOpenBtn, &musicCloseBtn, &soundOpenBtn, &soundCloseBtn}) Show(*button, false);
    }
}

void SettingPanel::ShowPanel() {
    BasePanel::ShowPanel();
    BrawnManager& progress = BrawnManager::Instance();
    bool musicOff = progress.MusicValue() == 0.0f;
    Show(musicOpenBtn, musicOff);
    Show(musicCloseBtn, !musicOff);
    bool soundOff = progress.SoundValue() == 0.0f;
    Show(soundOpenBtn, soundOff);
    Show(soundCloseBtn, !soundOff);
    Show(ghostOpenBtn, !GhostsShown());
    Show(ghostCloseBtn, GhostsShown());
    ClientIdeSystem::Request(ClientIde::Native, "101", true);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

}  // namespace game
