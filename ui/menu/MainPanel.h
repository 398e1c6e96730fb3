#pragma once
// The main menu: coins, energy and the time since its last grant, the buttons to every other
// panel, the first-run set-up of the progress, and the energy refill, checked every frame
// while the menu is open.
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/MenuCounters.h"

namespace game {

class MainPanel : public BasePanel, public CounterPanel {
public:
    static constexpr const char* PanelName = "MainPanel";

    engine::Ref<engine::TextLabel> coins;
    engine::Ref<engine::TextLabel> brawns;
    engine::Ref<engine::TextLabel> brawnsTime;
    engine::Ref<engine::Button> playOneBtn;
    engine::Ref<engine::Button> playTwoBtn;
    engine::Ref<engine::Button> privacyBtn;
    engine::Ref<engine::Button> moveBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> coinsBtn;
    engine::Ref<engine::Button> brawnBtn;
    engine::Ref<engine::Button> signBtn;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> turnBtn;
    engine::Ref<engine::Button> packBtn;
    engine::Ref<engine::Button> girdBtn;
    engine::Ref<engine::Button> drawBtn;
    engine::Ref<engine::Button> debugBtn;
    engine::Ref<engine::Picture> bgImg;
    std::chrono::seconds timeSpan{0};
    std::vector<engine::Ref<engine::SceneObject>> sceneEntrance;
    std::string firstValueName{ProgressKeys::FirstRun};
    // The skin shop has no other way in.
    engine::Ref<engine::Button> skinBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Update() override;

    void ChangeCoins() override;
    void ChangeBrawn() override;
    void GetBrawn();
};

}  // namespace game
