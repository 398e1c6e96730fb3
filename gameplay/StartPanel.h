#pragma once
// The start screen: the host's start picture (or black), the loading bar, then the main menu.
#include "LoadingBarPanel.h"

namespace game {

class StartPanel : public LoadingBarPanel {
public:
    static constexpr const char* PanelName = "StartPanel";

    void Init() override;
    void ShowPanel() override;
    void GoMain();
};

}  // namespace game
