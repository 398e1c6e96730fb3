#pragma once
// The settings, opened from the HUD and from the main menu: the sound switch, the best run's
// ghost, the drawing quality (auto, high, low in turn), the customer-service mail line and the
// exit and logout entries the channel provides.
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

struct ChannelObj;

class SettingPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "SettingPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> musicOpenBtn;
    engine::Ref<engine::Button> musicCloseBtn;
    engine::Ref<engine::Button> soundOpenBtn;
    engine::Ref<engine::Button> soundCloseBtn;
    // The best run's ghost: the one shown says what pressing it does, as the music pair.
    engine::Ref<engine::Button> ghostOpenBtn;
    engine::Ref<engine::Button> ghostCloseBtn;
    engine::Ref<engine::Button> exitBtn;
    engine::Ref<engine::Button> logoutBtn;
    engine::Ref<engine::TextLabel> email;
    engine::Ref<engine::Button> qualityBtn;  // its caption names the quality in use

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    // Each pair shows the stored factor, music and sound alike.
    void ShowSwitches();

    // What the channel record decides here: the sound buttons. The logout button and the mail
    // line follow it through the template's channel switches.
    void ApplyChannel(const ChannelObj& channel);

private:
    void ShowQuality();
};

}  // namespace game
