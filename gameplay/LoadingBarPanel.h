#pragma once
// What the start screen and the loading screen share: a backdrop (the host may send its own
// picture), a caption and a progress bar that fills in two steps, then a follow-up.
#include <functional>

#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class LoadingBarPanel : public BasePanel {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Picture> bgImg;
    engine::Ref<engine::Picture> fillImg;
    engine::Ref<engine::TextLabel> loadText;
    float loadSpeed = 1.0f;  // seconds per step of the bar

protected:
    // Bar at 0 and hidden, backdrop black, caption and fill clear.
    void ResetBar();
    // Asks the host for picture `index`; the backdrop shows it (or, with `missing` logged,
    // stays black), then the bar runs and `full` is called when it is full.
    void AskPictureThenRun(int index, const char* missing, bool untint, std::function<void()> full);

private:
    engine::Task SliderUpdate(bool untint, std::function<void()> full);
};

}  // namespace game
