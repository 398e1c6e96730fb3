#pragma once
// The loading screen between scenes: its bar runs once the host answered the picture request,
// then the follow-up runs and the panel goes.
#include <functional>

#include "LoadingBarPanel.h"

namespace game {

class LoadPanel : public LoadingBarPanel {
public:
    static constexpr const char* PanelName = "LoadPanel";

    void Init() override {}
    void ShowPanel() override;

    // Asks the host for its loading picture, then runs the bar; the action runs when it is full.
    void GoMain(std::function<void()> action);
};

}  // namespace game
