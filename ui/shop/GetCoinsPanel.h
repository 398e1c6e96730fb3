#pragma once
// The coin panel: a rewarded video pays 2000 coins.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class GetCoinsPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "GetCoinsPanel";

    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> freeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetCoins();
};

}  // namespace game
