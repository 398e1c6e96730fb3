#pragma once
// Level select: one button per level over pages the arrows flip; locked levels cannot be
// chosen; choosing one costs an energy point and starts it through the loading scene.
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"
#include "ui/menu/MainMenuMangere.h"

namespace game {

class LevelPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "LevelPanel";

    // Entry 0 is level 1. Child 0 of each is its lock mark (hidden once unlocked), child 1
    // what every button shows (its number).
    std::vector<engine::Ref<engine::SceneObject>> levelButtons;
    // Under each button, its level's best time once won (entry 0 is level 1).
    std::vector<engine::Ref<engine::TextLabel>> bestTimes;
    std::vector<engine::Ref<engine::SceneObject>> pages;
    engine::Ref<engine::Button> CloseBtn;
    int pageIndex = 0;
    engine::Ref<MainMenuMangere> MainMenu;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetClickLevelID(int levelID);
    void LockLevels();
    void SetUnLockingStatus();
    void UnLocked();
    void PagePrev();
    void PageNext();

private:
    void ShowPage();
    void ShowBestTimes();
};

}  // namespace game
