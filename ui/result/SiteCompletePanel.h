#pragma once
// The game's ending: after the last level's win, Next shows that the whole site is finished,
// and its button goes home to the menu (for no energy).
#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class SiteCompletePanel : public BasePanel {
public:
    static constexpr const char* PanelName = "SiteCompletePanel";

    engine::Ref<engine::Button> homeBtn;

    void Init() override;
};

}  // namespace game
