#pragma once
// Asks whether to quit, when the channel wants a confirmation; otherwise quits at once.
// The quit itself is the host's.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class ExitPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "ExitPanel";

    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> yesBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void ExitGame();

    // The exit question as the settings' exit button and the main menu's Back ask it: the
    // panel, taken from the manager, shows itself only if the channel wants it confirmed.
    static void Ask(engine::World& world);
};

}  // namespace game
