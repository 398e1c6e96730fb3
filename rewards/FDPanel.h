#pragma once
// The themed lucky bag of reward scene 1: quick taps fill a bar that drains by one tap a
// second; a full bar asks for a rewarded video and closes the panel. Shown as a lucky bag, a
// gift box, a balloon or a shake, drawn anew at every showing; game time stands still meanwhile.
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "rewards/TapFillPanel.h"

namespace game {

struct FDTheme {
    const char* promptZh;
    const char* promptEn;
    const char* buttonZh;
    const char* buttonEn;
};

class FDPanel : public TapFillPanel<FDPanel> {
public:
    static constexpr const char* PanelName = "FDPanel";

    std::vector<engine::Ref<engine::SceneObject>> FdTypeObj;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::TextLabel> fdBtnText;
    engine::Ref<engine::TextLabel> fdContext;
    engine::Ref<engine::Slider> fdSlider;
    float btnNum = 0.0f;
    int btnMax = 5;
    int closeBtnTime = 5;
    int fdIndex = 0;

    void Init() override;
    void ShowPanel() override;

    static void GetReward(engine::World& world);
    // A full bar is btnMax taps.
    float Threshold() const { return static_cast<float>(btnMax); }

    static FDTheme ThemeOf(int index);

private:
    engine::Task ShowItem(int index);
    engine::Task showBtns();
};

}  // namespace game
