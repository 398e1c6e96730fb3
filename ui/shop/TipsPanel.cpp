/*
 * Shows a reward and runs an optional action when it is acknowledged. UpdateContext fills in the
 * text and picture, in one form also setting the action. The button runs that action first and
 * then hides the panel.
 */
#include "TipsPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "ui/framework/UIManager.h"

namespace game {

void TipsPanel::Init() {
    if (engine::Button* button = getBtn.Get()) {
        button->onClick.AddListener([this] {
            if (GetAction) {
                // The action is taken out and the field cleared before the call, so a new
                // GetAction set by the action itself is kept.
                auto action = std::move(GetAction);
                GetAction = nullptr;
                action();
            }
            world().Part<UIManager>().HidePanel<TipsPanel>();
            BKMusic::Click(world());
        });
    }
}

void TipsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void TipsPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

void TipsPanel::GetImg(int type) {
    engine::Picture* icon = image.Get();
    const size_t entry = type == 2 ? 1 : 0;
    // With a single sprite, type 2 asks for entry 1 and returns here, leaving the earlier picture.
    if (!icon || entry >= sprites.size()) return;
    icon->sprite = sprites[entry];
    icon->SizeToPicture();
}

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
    if (countText) countText->text = std::to_string(count);
    GetImg(type);
    GetAction = std::move(cellBack);
}

void TipsPanel::UpdateContext(const std::string& name, std::shared_ptr<const engine::Sprite> icon) {
    if (countText) countText->text = name;
    if (image) image->sprite = std::move(icon);
}

}  // namespace game
