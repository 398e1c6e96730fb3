#pragma once
// Shown over the level when its countdown has run out: restart or home.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class LostPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "LostPanel";

    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> homeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Restart();
    void GoHome();
};

}  // namespace game
