#pragma once
// Unlocks the next level early, after a rewarded video.
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class UnlockPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "UnlockPanel";

    engine::Ref<engine::Button> unLockBtn;
    engine::Ref<engine::Button> closeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void UnLock();
};

}  // namespace game
