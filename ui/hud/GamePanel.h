#pragma once
// The HUD over a played level: the countdown line, the excavator's fuel bar (and in level 7 the
// buckets of sand loaded), pause and settings, the excavator's drive/tool switch and the five drive hold buttons. It binds to
// the gameplay scene it is opened in (a second after the scene starts).
#include "TouchButton.h"
#include "machines/CarController.h"
#include "machines/LevelFlow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class GamePanel : public BasePanel {
public:
    static constexpr const char* PanelName = "GamePanel";

    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> modeSwitchBtn;
    // Wired in the template; the panel itself never uses them.
    engine::Ref<TouchButton> backBtn, brakeBtn, moveBtn, leftBtn, rightBtn;
    engine::Ref<engine::TextLabel> timetext;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<Timer> timer;
    engine::Ref<GameMangere> gameMangere;
    engine::Ref<CarController> carController;

    // The group the drive buttons sit in, shown while the scene shows its drive set, and the
    // fuel bar's frame, shown while there is a tank to show.
    engine::Ref<engine::SceneObject> driveButtons;
    engine::Ref<engine::SceneObject> fuelGauge;
    // Shown while a machine can be driven (not while it stands for its tool or its task).
    engine::Ref<engine::SceneObject> speedGauge;
    // Level 7's count of the buckets of sand in the truck ("1/3"), in its frame.
    engine::Ref<engine::SceneObject> loadsLine;
    engine::Ref<engine::TextLabel> loadsText;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // A level in play goes to the pause panel when the player leaves the game (the window loses
    // its focus or is minimised; a phone's app goes to the background).
    void PauseWhileAway();

private:
    // The manager of `gameMangere`, as this panel uses it.
    engine::Ref<LevelFlow> flow_;
    int awayListener_ = 0;
    // The buttons only make sense while the scene shows the controls they belong with.
    void FollowControlSets();
    void ShowLoads();
};

}  // namespace game
