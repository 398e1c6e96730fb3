#pragma once
// Freezes the level's time while it is open: resume, restart (one energy point) or home.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class PausePanel : public BasePanel {
public:
    static constexpr const char* PanelName = "PausePanel";

    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> resumeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Restart();
    void GoHome();
    void Resume();
};

}  // namespace game
