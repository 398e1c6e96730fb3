#pragma once
// The lucky bag: tap fast to fill the bar against a steady drain; at the threshold a rewarded
// video is asked for and the panel closes; a watched video grants 1 to 3 energy points. Game
// time stands still while it is open.
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "rewards/TapFillPanel.h"

namespace game {

class ApologizeFDPanel : public TapFillPanel<ApologizeFDPanel> {
public:
    static constexpr const char* PanelName = "ApologizeFDPanel";

    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Slider> fdSlider;
    float btnNum = 0.0f;  // the fill, in taps
    int btnMax = 5;       // drawn from 7, 8 and 9 at Init
    int fdIndex = 0;

    void Init() override;

    // The grant of a watched video, which arrives after the panel has gone: it needs nothing
    // of the panel.
    static void GetReward(engine::World& world);

    // Taps that reach the video: twice a third of btnMax, the remainder dropped.
    float Threshold() const { return static_cast<float>(2 * (btnMax / 3)); }
};

}  // namespace game
