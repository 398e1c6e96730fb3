/*
 * Binds the HUD to the scene's level flow and then mirrors that flow every frame. Init looks up
 * the scene objects, keeps them in refs and wires the buttons; Update reads the refs anew, so when
 * the flow is gone the countdown and the control groups stay as they were last set. While enabled,
 * the panel also listens for the player leaving the game and answers by opening the pause panel.
 */
#include "GamePanel.h"

#include <algorithm>
#include <optional>

#include "PausePanel.h"
#include "SettingPanel.h"
#include "audio/BKMusic.h"
#include "audio/LanguageManager.h"
#include "machines/DumperTruckTasks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/PlayLevel.h"
#include "ui/framework/UIManager.h"

namespace game {

void GamePanel::Init() {
    // Without this object the flow is null, and the refs taken from it are empty: an error is
    // logged, but the HUD still opens.
    engine::SceneObject* scripts = world().Find("scriptsMangere");
    LevelFlow* flow = scripts ? scripts->GetComponent<LevelFlow>() : nullptr;
    flow_ = flow;
    timer = flow ? flow->Countdown() : nullptr;
    gameMangere = flow ? flow->Manager() : nullptr;
    if (!scripts) engine::Log::Error("GamePanel: no scriptsMangere in this scene");
    int level = PlayLevel(world());
    if (level == 2 || level == 7) {
        engine::SceneObject* excavator = world().Find("Exxcavator(Clone)");
        carController = excavator ? excavator->GetComponent<CarController>() : nullptr;
    }
    // A tank of 80 at this moment makes 80 the full bar; Update raises the maximum when the tank
    // later holds more.
    if (CarController* car = carController.Get(); car && healthSlider) healthSlider->maxValue = car->Health;
    engine::SetActive(fuelGauge, static_cast<bool>(carController));
    engine::SetActive(loadsLine, level == 7);

    if (pauseBtn) pauseBtn->onClick.AddListener([this] {
        world().Part<UIManager>().ShowPanel<PausePanel>();
        BKMusic::Click(world());
    });
    if (settingBtn) settingBtn->onClick.AddListener([this] {
        world().Part<UIManager>().ShowPanel<SettingPanel>();
        BKMusic::Click(world());
    });
    // The listener below holds a ref and looks both the panel and the flow up at each press, so it
    // does nothing once either is gone.
    engine::Ref<GamePanel> self(this);
    if (modeSwitchBtn) modeSwitchBtn->onClick.AddListener([self] {
        GamePanel* panel = self.Get();
        if (LevelFlow* manager = panel ? panel->flow_.Get() : nullptr) manager->ExxcavatorControlChange();
    });

    // A level with no minutes leaves the label's laid-out text in place until Update has a
    // countdown to write.
    std::optional<int> minutes = flow ? flow->CountdownMinutes(level) : std::nullopt;
    if (engine::TextLabel* line = timetext.Get(); line && minutes) line->text = std::to_string(*minutes);
}

// Paired with OnDisable, which hands back the id stored here, so a disabled panel no longer opens
// the pause panel.
void GamePanel::OnEnable() {
    engine::Ref<GamePanel> self(this);
    awayListener_ = world().application().AddAwayListener([self](bool away) {
        if (GamePanel* panel = self.Get(); panel && away) panel->PauseWhileAway();
    });
}

void GamePanel::OnDisable() { world().application().RemoveAwayListener(awayListener_); }

void GamePanel::PauseWhileAway() {
    LevelFlow* manager = flow_.Get();
    if (!manager || manager->Done()) return;  // a result stands: nothing runs on
    UIManager& ui = world().Part<UIManager>();
    // The pause panel is already registered; showing it again would repeat its hold and its ad
    // call.
    if (ui.panelDic.contains(PausePanel::PanelName)) return;
    ui.ShowPanel<PausePanel>();
}

void GamePanel::ShowPanel() { sceneObject().SetActive(true); }

void GamePanel::HidePanel(std::function<void()> cellBack) {
    sceneObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

void GamePanel::Update() {
    LevelFlow* flow = flow_.Get();
    const std::string* countdown = flow ? flow->CountdownText() : nullptr;
    if (engine::TextLabel* line = timetext.Get(); line && countdown) {
        line->text = (world().Part<LanguageChoice>().mLanguage == Language::Chinese ? "时间: " : "Time: ") + *countdown;
    }
    // At an empty tank the bar keeps its last value.
    if (CarController* car = carController.Get(); car && car->Health > 0.0f && healthSlider) {
        // A refilled tank holds more than the bar was made for: the bar grows with it.
        if (car->Health > healthSlider->maxValue) healthSlider->maxValue = car->Health;
        healthSlider->SetValueWithoutNotify(car->Health);
    }
    FollowControlSets();
    ShowLoads();
}

void GamePanel::ShowLoads() {
    engine::TextLabel* text = loadsText.Get();
    // Init shows this line in level 7 alone, so in other levels the search through the trucks
    // below is skipped.
    if (!text || !loadsLine || !loadsLine->ActiveSelf()) return;
    // The truck of the hand-over carries the count; there is none before it comes.
    int loads = 0;
    // The largest counter among the active trucks is taken, not their sum.
    for (DumperTruckTasks* bed : world().FindAllComponents<DumperTruckTasks>()) {
        if (bed->IsActiveAndEnabled()) loads = std::max(loads, bed->PocketCounter);
    }
    // Caps a counter that ran past the goal: with a goal of 3, trucks at 2 and 4 give 4, and the
    // line reads 3/3.
    loads = std::min(loads, DumperTruckTasks::kLoadsToFinish);
    const bool chinese = world().Part<LanguageChoice>().mLanguage == Language::Chinese;
    text->text = (chinese ? "装沙: " : "Sand loaded: ") + std::to_string(loads) + "/" +
                 std::to_string(DumperTruckTasks::kLoadsToFinish);
}

void GamePanel::FollowControlSets() {
    LevelFlow* manager = flow_.Get();
    if (!manager) return;
    // A set counts as shown only when it is active in the hierarchy, so one under a switched-off
    // parent reads as hidden.
    auto shown = [manager](LevelFlow::Controls set) {
        engine::SceneObject* o = manager->ControlSet(set);
        return o && o->ActiveInHierarchy();
    };
    bool drive = shown(LevelFlow::Controls::ButtonControl);
    engine::SetActive(driveButtons, drive);
    // Not on foot: the worker has neither set.
    bool excavator = shown(LevelFlow::Controls::ExcavatorInDriveMode) || shown(LevelFlow::Controls::ExxcavatorTools);
    if (engine::Button* mode = modeSwitchBtn.Get()) mode->sceneObject().SetActive(excavator);
    // With only ExxcavatorTools shown, the mode button stays but this gauge goes.
    engine::SetActive(speedGauge, drive || shown(LevelFlow::Controls::ExcavatorInDriveMode));
}

}  // namespace game
