/*
 * Registers the quit and log-out confirmations, the lucky-bag panel and a small template that
 * starts the lucky bag. Both confirmations come from one builder and differ only in panel type,
 * icon and texts. The builders store the buttons and the slider in the panel and add no click
 * handlers themselves.
 */
#include "MenuKit.h"
#include "MenuTemplates.h"
#include "content/PanelFrame.h"
#include "gameplay/ApologizeFDScene.h"
#include "platform/core/World.h"
#include "rewards/ExitPanel.h"
#include "rewards/LogoutPanel.h"
#include "ui/luckybag/ApologizeFDPanel.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

template <class T>
void BuildConfirmation(engine::SceneObject& root, const std::string& icon, const std::string& titleZh,
                       const std::string& titleEn, const std::string& lineZh, const std::string& lineEn,
                       const std::string& yesZh, const std::string& yesEn) {
    // T has to offer yesBtn and noBtn. PanelFrame fills box, so the widgets can only be placed
    // after it.
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<T>(root, {620, 400}, titleZh, titleEn, box);
    engine::Transform* b = &box->transform();
    Icon("Icon", b, kCentre, {0, 40}, 80, icon);
    Line("Message", b, kCentre, {0, -40}, {560, 50}, lineZh, lineEn, 30);
    panel.yesBtn = &MakeButton("YesBtn", b, {0.5f, 0.0f}, {130, 70}, {220, 84}, yesZh, yesEn);
    panel.noBtn = &MakeButton("NoBtn", b, {0.5f, 0.0f}, {-130, 70}, {220, 84}, "取消", "Cancel");
    // The back key cancels; it must stay off the yes button, or one press would confirm quitting
    // or logging out.
    panel.noBtn->backKey = true;
}

void BuildLuckyBag(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::ApologizeFDPanel>(root, {640, 480}, "幸运福袋", "Lucky Bag", box);
    engine::Transform* b = &box->transform();
    Line("Hint", b, {0.5f, 1.0f}, {0, -130}, {580, 44}, "快速点击福袋,装满进度条!", "Tap the bag fast to fill the bar!", 28);
    engine::Slider& bar = MakeSlider("FdSlider", b, kCentre, {0, 20}, {480, 30}, 0, 1, 0);
    // Tapping the bag is meant to fill the bar, so dragging it is turned off.
    bar.interactable = false;
    // A bar that cannot be dragged needs no handle. The slider may have none, hence the check.
    if (engine::UiRect* handle = bar.handleRect.Get()) handle->sceneObject().SetActive(false);
    panel.fdSlider = &bar;
    panel.openBtn = &SymbolButton("OpenBtn", b, {0.5f, 0.0f}, {0, 110}, 150, "Bag", colors::kButton);
}

}  // namespace

void RegisterRewardTemplates(engine::World& world) {
    RegisterPanelTemplate(world, game::ExitPanel::PanelName, [](engine::SceneObject& root) {
        BuildConfirmation<game::ExitPanel>(root, "Exit", "退出游戏", "Quit", "确定要退出游戏吗?", "Quit the game?", "退出",
                                           "Quit");
    });
    RegisterPanelTemplate(world, game::LogoutPanel::PanelName, [](engine::SceneObject& root) {
        BuildConfirmation<game::LogoutPanel>(root, "Exit", "退出登录", "Log Out", "确定要退出当前账号吗?",
                                             "Log out of your account?", "退出登录", "Log Out");
    });
    RegisterPanelTemplate(world, game::ApologizeFDPanel::PanelName, BuildLuckyBag);
    // The plain lucky bag's starter on the bag the panel removes, to be copied as the host's
    // pushes copy theirs (the "Random props" push copies the themed bag of rewards/).
    world.resources().RegisterTemplate("Operate/ApologizeFD", engine::Template{"ApologizeFD", [](engine::SceneObject& root) {
        // The tag is set before the component is added, so ApologizeFDScene finds it already in
        // place.
        root.tag = "FD";
        root.AddComponent<game::ApologizeFDScene>();
    }});
}

}  // namespace content
