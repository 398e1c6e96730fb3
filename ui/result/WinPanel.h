#pragma once
// Shown over the frozen level when its task is done: next level, restart or home.
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class WinPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "WinPanel";

    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::TextLabel> runTime;  // the run's time, and whether it is a new best

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Next();
    void Restart();
    void GoHome();
    void ShowRunTime(double seconds, bool newBest);
};

}  // namespace game
