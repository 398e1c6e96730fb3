#pragma once
// The loading screen between scenes: a backdrop (the host may send its own picture), a
// caption and a progress bar that fills in two steps before the follow-up runs.
#include <functional>

#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class LoadPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "LoadPanel";

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Picture> bgImg;
    engine::Ref<engine::Picture> fillImg;
    engine::Ref<engine::TextLabel> loadText;
    float loadSpeed = 1.0f;

    void Init() override {}
    void ShowPanel() override;

    // Asks the host for its loading picture, then runs the bar; the action runs when it is full.
    void GoMain(std::function<void()> action);

private:
    engine::Task SliderUpdate(std::function<void()> action);
};

}  // namespace game
