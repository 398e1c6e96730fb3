#include "PanelTemplates.h"

#include "PanelFrame.h"
#include "UiKit.h"
#include "content/ui/hud/HudTemplates.h"
#include "gameplay/LoadPanel.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TransparencyGroup.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"
#include "ui/shop/BrawnPanel.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

void BuildWinPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::WinPanel>(root, {720, 420}, "恭喜过关", "Level Complete", box);
    // Spaced so that the pulsing buttons (up to 1.15 times their size) never touch.
    panel.nextBtn = &MakeButton("Next", &box->transform(), {0.5f, 0.0f}, {230, 90}, {180, 90}, "下一关", "Next");
    panel.restartBtn = &MakeButton("Restart", &box->transform(), {0.5f, 0.0f}, {0, 90}, {180, 90}, "重玩", "Restart");
    panel.homeBtn = &MakeButton("Home", &box->transform(), {0.5f, 0.0f}, {-230, 90}, {180, 90}, "主页", "Home");
    panel.OpenButtnAnime = true;
    panel.fadeTime = 0.6f;
    panel.buttons = {&panel.nextBtn->sceneObject(), &panel.restartBtn->sceneObject(), &panel.homeBtn->sceneObject()};
}

void BuildLostPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::LostPanel>(root, {620, 400}, "时间到了", "Time's Up", box);
    engine::SceneObject& line = UiObject("Message", &box->transform(), kCentre, {0, 20}, {560, 80});
    AddText(line, "任务没有完成,再试一次吧", "The task is not done. Try again!", 30);
    panel.restartBtn = &MakeButton("Restart", &box->transform(), {0.5f, 0.0f}, {120, 80}, {200, 90}, "重玩", "Restart");
    panel.homeBtn = &MakeButton("Home", &box->transform(), {0.5f, 0.0f}, {-120, 80}, {200, 90}, "主页", "Home");
}

void BuildBrawnPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::BrawnPanel>(root, {620, 400}, "体力不足", "Out of Energy", box);
    engine::SceneObject& line = UiObject("Message", &box->transform(), kCentre, {0, 20}, {560, 80});
    AddText(line, "观看视频领取10体力", "Watch a video to get 10 energy", 30);
    panel.freeBtn = &MakeButton("Free", &box->transform(), {0.5f, 0.0f}, {120, 80}, {220, 90}, "免费领取", "Get 10");
    panel.noBtn = &MakeButton("No", &box->transform(), {0.5f, 0.0f}, {-120, 80}, {200, 90}, "关闭", "Close");
}

void BuildLoadPanel(engine::SceneObject& root) {
    engine::RectTransform& rect = engine::RectTransform::Of(root);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    root.AddComponent<engine::TransparencyGroup>();
    auto* panel = root.AddComponent<game::LoadPanel>();
    panel->rectTransform = &rect;
    engine::SceneObject& background = FullScreen("Background", &root.transform());
    panel->bgImg = &AddPicture(background, glm::vec4(0, 0, 0, 1));
    background.AddComponent<engine::TransparencyGroup>();
    engine::SceneObject& title = UiObject("Title", &background.transform(), {0.5f, 0.6f}, {0, 0}, {900, 120});
    AddText(title, "黄铁工地", "Yellow Iron", 72, colors::kIron);
    engine::SceneObject& caption = UiObject("LoadText", &background.transform(), {0.5f, 0.0f}, {0, 170}, {600, 60});
    panel->loadText = &AddText(caption, "加载中...", "Loading...", 32);
    engine::Slider& bar = MakeSlider("LoadBar", &background.transform(), {0.5f, 0.0f}, {0, 110}, {800, 26}, 0, 1, 0);
    bar.interactable = false;
    panel->slider = &bar;
    panel->fillImg = bar.fillRect->sceneObject().GetComponent<engine::Picture>();
}

void Register(const std::string& name, void (*build)(engine::SceneObject&)) {
    engine::Resources::RegisterTemplate("UI/" + name, engine::Template{name, build});
}

}  // namespace

void RegisterPanelTemplates() {
    engine::Resources::RegisterTemplate("UI/Canvas", engine::Template{"Canvas", [](engine::SceneObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->matchWidthOrHeight = 0.5f;
        canvas->sortOrder = 10;  // panels over the level's own controls
        engine::RectTransform::Of(root);
    }});
    Register(game::WinPanel::PanelName, BuildWinPanel);
    Register(game::LostPanel::PanelName, BuildLostPanel);
    Register(game::BrawnPanel::PanelName, BuildBrawnPanel);
    Register(game::LoadPanel::PanelName, BuildLoadPanel);
    RegisterHudTemplates();
}

}  // namespace content
