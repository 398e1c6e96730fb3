/*
 * Shows the tap-to-open bag in one of four themes on top of TapFillPanel, whose filling Init
 * starts through StartTapFill. Init draws the number of taps needed, while ShowPanel draws a theme
 * each time and sets its object and texts. GetReward is static and needs only the world to close
 * the panel and grant the reward.
 */
#include "FDPanel.h"

#include "LuckyMotion.h"
#include "LuckyReward.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "platform/core/World.h"
#include "ui/framework/UIManager.h"

namespace game {

FDTheme FDPanel::ThemeOf(int index) {
    static constexpr FDTheme kThemes[] = {
        {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
        {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
        {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
        {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
    };
    // An index outside 0 to 3 falls back to the first theme, so 4 gives the lucky bag.
    return kThemes[index < 0 || index > 3 ? 0 : index];
}

void FDPanel::Init() {
    btnMax = world().random().Range(3, 8);
    StartSequence(showBtns());
    StartTapFill();
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<FDPanel>();
        BKMusic::Click(world());
    });
}

void FDPanel::ShowPanel() {
    TapFillPanel::ShowPanel();
    // The object of the last showing may still be on.
    for (auto& theme : FdTypeObj) engine::SetActive(theme, false);
    fdIndex = world().random().Range(0, 4);
    // With fewer theme objects than themes the animation is skipped, but the texts are still set.
    if (fdIndex < static_cast<int>(FdTypeObj.size())) StartSequence(ShowItem(fdIndex));
    FDTheme theme = ThemeOf(fdIndex);
    if (engine::TextLabel* context = fdContext.Get()) context->text = AdShow::AdFanYi(world(), theme.promptZh, theme.promptEn);
    if (engine::TextLabel* caption = fdBtnText.Get()) caption->text = AdShow::AdFanYi(world(), theme.buttonZh, theme.buttonEn);
}

engine::Task FDPanel::ShowItem(int index) { return LuckyMotion::PopAndRock(FdTypeObj[static_cast<size_t>(index)]); }

engine::Task FDPanel::showBtns() {
    engine::Ref<engine::SceneObject> button;
    if (closeBtn) button = &closeBtn->sceneObject();
    return LuckyMotion::DelayedCloseButton(button, static_cast<float>(closeBtnTime), fadeTime);
}

void FDPanel::GetReward(engine::World& world) {
    world.Part<UIManager>().HidePanel<FDPanel>();
    GrantLuckyReward(world);
}

}  // namespace game
