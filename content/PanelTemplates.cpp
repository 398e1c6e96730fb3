/*
 * Offers the UI canvas and the result panels as templates under "UI/" names, each a name paired
 * with a function that fills a root object. A panel's build function first calls PanelFrame, which
 * adds the panel component and hands back the box, then hangs its controls on that box and stores
 * pointers to them in the component's fields. The panel classes work through those fields, so a
 * control that is added here but not stored stays unknown to its panel.
 */
#include "PanelTemplates.h"

#include "PanelFrame.h"
#include "UiKit.h"
#include "content/ui/hud/HudTemplates.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TransparencyGroup.h"
#include "ui/result/LostPanel.h"
#include "ui/result/SiteCompletePanel.h"
#include "ui/result/WinPanel.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

void BuildWinPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    // PanelFrame sets box, so it has to run before any control is added; until then the pointer is
    // null.
    auto& panel = PanelFrame<game::WinPanel>(root, {720, 420}, "恭喜过关", "Level Complete", box);
    // Spaced so that the pulsing buttons (up to 1.15 times their size) never touch.
    panel.nextBtn = &MakeButton("Next", &box->transform(), {0.5f, 0.0f}, {230, 90}, {180, 90}, "下一关", "Next");
    // Centres lie 230 apart and a button is 180 wide: at 1.15 times its size it is 207 wide, which
    // still leaves 23 units between neighbours.
    panel.restartBtn = &MakeButton("Restart", &box->transform(), {0.5f, 0.0f}, {0, 90}, {180, 90}, "重玩", "Restart");
    panel.homeBtn = &MakeButton("Home", &box->transform(), {0.5f, 0.0f}, {-230, 90}, {180, 90}, "主页", "Home");
    panel.homeBtn->backKey = true;  // back out of a finished level: to the menu
    // Between the title and the rating prompt that the win may bring.
    panel.runTime = &PlainLabel("RunTime", &box->transform(), kCentre, {0, 72}, {640, 44}, 32, colors::kWhite);
    panel.OpenButtnAnime = true;
    panel.fadeTime = 0.6f;
    // Filled last, because it dereferences the three button pointers set above.
    panel.buttons = {&panel.nextBtn->sceneObject(), &panel.restartBtn->sceneObject(), &panel.homeBtn->sceneObject()};
}

void BuildLostPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::LostPanel>(root, {620, 400}, "时间到了", "Time's Up", box);
    engine::SceneObject& line = UiObject("Message", &box->transform(), kCentre, {0, 20}, {560, 80});
    AddText(line, "任务没有完成,再试一次吧", "The task is not done. Try again!", 30);
    // The two centres are 240 apart and each button is 200 wide, leaving a gap of 40.
    panel.restartBtn = &MakeButton("Restart", &box->transform(), {0.5f, 0.0f}, {120, 80}, {200, 90}, "重玩", "Restart");
    panel.homeBtn = &MakeButton("Home", &box->transform(), {0.5f, 0.0f}, {-120, 80}, {200, 90}, "主页", "Home");
    // The back key leaves for the menu here too, as on the win panel, and does not restart the
    // level.
    panel.homeBtn->backKey = true;
}

void BuildSiteCompletePanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::SiteCompletePanel>(root, {720, 420}, "工地完工", "Site Complete", box);
    engine::SceneObject& line = UiObject("Message", &box->transform(), kCentre, {0, 30}, {640, 110});
    AddText(line, "十关全部完成,整个工地都干完了!", "All ten levels done: the whole site is finished!", 30);
    panel.homeBtn = &MakeButton("Menu", &box->transform(), {0.5f, 0.0f}, {0, 90}, {240, 90}, "主菜单", "Menu");
    panel.fadeTime = 0.6f;
}

// The name serves twice: with the "UI/" prefix as the key to load by, and bare as the template's
// own name. Builders are plain functions without captured state, so whatever a panel needs must
// come from its root object.
void Register(engine::World& world, const std::string& name, void (*build)(engine::SceneObject&)) {
    world.resources().RegisterTemplate("UI/" + name, engine::Template{name, build});
}

}  // namespace

void RegisterPanelTemplates(engine::World& world) {
    world.resources().RegisterTemplate("UI/Canvas", engine::Template{"Canvas", [](engine::SceneObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->matchWidthOrHeight = 0.5f;
        canvas->sortOrder = 10;  // panels over the level's own controls
        engine::UiRect::Of(root);
    }});
    // The key comes from the class's own PanelName, so code that asks for "UI/" plus that constant
    // stays in step if the name changes.
    Register(world, game::WinPanel::PanelName, BuildWinPanel);
    Register(world, game::LostPanel::PanelName, BuildLostPanel);
    Register(world, game::SiteCompletePanel::PanelName, BuildSiteCompletePanel);
    RegisterHudTemplates(world);
}

}  // namespace content
