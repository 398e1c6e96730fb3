#pragma once
// The gift pack: 15 energy points, once per installation, after a rewarded video.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/BasePanel.h"

namespace game {

class PackPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "PackPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> getPackBtn;  // shown only while the pack is unclaimed
    std::shared_ptr<const engine::Sprite> itemSprite;
    std::string SavePackGetState{ProgressKeys::HaulvanePackGetState};

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetPackReward();
    void GetAllReward();

private:
    void ShowClaimButton();
};

}  // namespace game
