#pragma once
// What the lucky bags share: every tap on openBtn adds one to the fill, a steady drain takes a
// tenth of a tap every tenth of a real second (the bags stop game time), and a fill that reaches
// the panel's Threshold() asks for a rewarded video and closes the panel; a watched video calls
// the panel's static GetReward. The panel keeps its own fields (openBtn, fdSlider, btnNum,
// btnMax) in their own order; this base only reaches them.
#include <functional>

#include "platform/core/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace game {

// The tap's sound and buzz, and the request of the video whose success grants `reward`.
void TapFeedback(engine::World& world);
void RequestTapVideo(engine::World& world, void (*reward)(engine::World&));
// Leaving a bag: the bag object that started it goes and game time runs again.
void LeaveTapBag(engine::World& world);

template <class Panel>
class TapFillPanel : public BasePanel {
public:
    void ShowPanel() override {
        BasePanel::ShowPanel();
        BasePanel::world().template Part<GameFreeze>().Hold(GameFreeze::Reason::Reward);
    }

    void HidePanel(std::function<void()> cellBack) override {
        BasePanel::HidePanel(std::move(cellBack));
        LeaveTapBag(this->world());
    }

    void onBtn() {
        Panel& p = self();
        p.btnNum += 1.0f;
        TapFeedback(world());
        ShowFill(p.btnNum / static_cast<float>(p.btnMax));
        if (p.btnNum < p.Threshold()) return;
        ShowFill(1.0f);
        p.btnNum = 0.0f;
        RequestTapVideo(world(), &Panel::GetReward);
        onDele();
    }

    void onDele() { BasePanel::world().template Part<UIManager>().template HidePanel<Panel>(); }

protected:
    // At Init: the drain starts and the tap button is wired.
    void StartTapFill() {
        StartSequence(ReduceProgress());
        if (engine::Button* button = self().openBtn.Get()) button->onClick.AddListener([this] { onBtn(); });
    }

private:
    Panel& self() { return static_cast<Panel&>(*this); }

    void ShowFill(float value) {
        if (engine::Slider* slider = self().fdSlider.Get()) slider->SetValueWithoutNotify(value);
    }

    // Real time: the panel stops game time.
    engine::Task ReduceProgress() {
        Panel& p = self();
        while (p.btnNum < static_cast<float>(p.btnMax)) {
            co_await engine::WaitRealSeconds(0.1f);
            p.btnNum -= 0.1f;
            ShowFill(p.btnNum / static_cast<float>(p.btnMax));
            if (p.btnNum < 0.0f) {
                p.btnNum = 0.0f;
                ShowFill(0.0f);
            }
        }
    }
};

}  // namespace game
