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
};

}  // namespace game
