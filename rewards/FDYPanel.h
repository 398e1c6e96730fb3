#pragma once
// The lucky-bag rain of reward scene 2: an opening form, then 20 s of falling bags to tap;
// enough catches (3 to 7, drawn per panel) ask for a rewarded video and close the panel.
// Game time stands still while it is open; the rain runs on real time.
#include "RainAnime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class FDYPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "FDYPanel";

    engine::Ref<RainAnime> rainAnime;
    engine::Ref<engine::SceneObject> fdItem;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> formBtn;
    engine::Ref<engine::SceneObject> OpenForm;
    engine::Ref<engine::SceneObject> FDYForm;
    int btnNum = 0;
    int btnMax = 5;
    int closeBtnTime = 5;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void OnBtnClick();
    void onDele();
    static void GetReward(engine::World& world);

private:
    engine::Task ShowItem();
    engine::Task showBtns();
    void ToRainForm();
};

}  // namespace game
