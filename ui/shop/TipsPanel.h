#pragma once
// The reward notice: an icon with a count or a name, and one button that acknowledges it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class TipsPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "TipsPanel";

    engine::Ref<engine::Picture> image;
    engine::Ref<engine::TextLabel> countText;
    engine::Ref<engine::Button> getBtn;
    // Entry 0: reward type 1 (and any other than 2); entry 1: type 2.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::function<void()> GetAction;  // runs once, when the button is pressed

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void GetImg(int type);
    void UpdateContext(int type, int count, std::function<void()> cellBack);
    void UpdateContext(const std::string& name, std::shared_ptr<const engine::Sprite> icon);
};

}  // namespace game
