#pragma once
// The energy panel: opens wherever energy is needed and there is none; a rewarded video pays
// 10 energy points.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class BrawnPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "BrawnPanel";

    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> freeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetBrawn();
};

}  // namespace game
