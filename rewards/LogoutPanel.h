#pragma once
// Asks whether to log out of the channel's account; the logout itself is the host's.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class LogoutPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "LogoutPanel";

    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> yesBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // The panel stays: the host answers nothing.
    void LogoutGame();
};

}  // namespace game
