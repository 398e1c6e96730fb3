#include "HudTemplates.h"

#include "content/PanelFrame.h"
#include "content/UiKit.h"
#include "content/bridge/ChannelEntries.h"
#include "content/site/SpeedGaugeView.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/vehicle/VehicleController.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/MsgPanel.h"
#include "ui/hud/PausePanel.h"
#include "ui/hud/SettingPanel.h"
#include "ui/hud/TouchButton.h"

namespace content {

namespace {

using engine::SceneObject;

// Captions must let hits through: a hold button is found by the name of the topmost hit.
game::TouchButton& MakeTouchButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                   glm::vec2 position, glm::vec2 size, const std::string& chinese,
                                   const std::string& english) {
    SceneObject& box = UiObject(name, parent, anchor, position, size);
    AddPicture(box, glm::vec4(1, 1, 1, 0.55f));
    SceneObject& caption = FullScreen("Text", &box.transform());
    AddText(caption, chinese, english, 34, colors::kTextDark).hitTestable = false;
    return *box.AddComponent<game::TouchButton>();
}

// A drive button works whichever machine is tagged "Player" now, so a relay's next machine
// takes over a button that is still held.
void WireDrive(game::TouchButton& button, void (engine::VehicleController::*press)(bool)) {
    auto apply = [world = &button.world(), press](bool held) {
        SceneObject* player = world->FindWithTag("Player");
        if (auto* vehicle = player ? player->GetComponent<engine::VehicleController>() : nullptr) (vehicle->*press)(held);
    };
    button.onTouchDown.AddListener([apply] { apply(true); });
    button.onTouchDrag.AddListener([apply] { apply(true); });
    button.onTouchUp.AddListener([apply] { apply(false); });
}

void BuildGamePanel(SceneObject& root) {
    engine::UiRect& rect = engine::UiRect::Of(root);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    root.AddComponent<engine::TransparencyGroup>();
    auto* panel = root.AddComponent<game::GamePanel>();
    panel->rectTransform = &rect;
    // No backdrop: the level's own controls under the HUD must stay reachable.
    SceneObject& content = FullScreen("Content", &root.transform());
    content.AddComponent<engine::TransparencyGroup>();
    InsetBySafeArea(content);
    engine::Transform* hud = &content.transform();

    // The top corners hold everything, so the middle of the screen, where the target is, stays
    // open on a wide, a 4:3 and a tall screen alike: the clock (and under it the level's line
    // and the fuel bar) on the left, the buttons on the right above the minimap.
    SceneObject& clock = UiObject("Clock", hud, {0.0f, 1.0f}, {150, -45}, {260, 64});
    AddPicture(clock, colors::kDark).hitTestable = false;
    SceneObject& clockText = FullScreen("TimeText", &clock.transform());
    panel->timetext = &AddLabel(clockText, 34);
    panel->timetext->hitTestable = false;

    SceneObject& fuel = UiObject("FuelGauge", hud, {0.0f, 1.0f}, {150, -140}, {260, 34});
    AddPicture(fuel, colors::kDark).hitTestable = false;
    SceneObject& fuelLabel = UiObject("FuelLabel", &fuel.transform(), {0.0f, 0.5f}, {30, 0}, {60, 30});
    AddText(fuelLabel, "柴油", "Fuel", 22).hitTestable = false;
    panel->healthSlider = &MakeSlider("FuelBar", &fuel.transform(), {0.0f, 0.5f}, {160, 0}, {170, 16}, 0, 50, 50);
    panel->healthSlider->interactable = false;
    panel->fuelGauge = &fuel;
    fuel.SetActive(false);
    SceneObject& loads = UiObject("SandLoads", hud, {0.0f, 1.0f}, {150, -182}, {260, 40});
    AddPicture(loads, colors::kDark).hitTestable = false;
    SceneObject& loadsText = FullScreen("Text", &loads.transform());
    panel->loadsText = &AddLabel(loadsText, 26);
    panel->loadsText->hitTestable = false;
    panel->loadsText->color = colors::kIron;
    panel->loadsLine = &loads;
    loads.SetActive(false);

    panel->pauseBtn = &MakeButton("PauseBtn", hud, {1, 1}, {-80, -45}, {120, 64}, "暂停", "Pause");
    // Esc, a phone's back key and the pad's B and Start pause the level, as this button does.
    panel->pauseBtn->backKey = panel->pauseBtn->startKey = true;
    panel->settingBtn = &MakeButton("SettingBtn", hud, {1, 1}, {-210, -45}, {120, 64}, "设置", "Settings");
    // Over the left thumb's buttons, clear of the arm joystick's caption in tool mode.
    panel->modeSwitchBtn = &MakeButton("ModeSwitchBtn", hud, {0, 0}, {155, 375}, {240, 64}, "驾驶/挖掘", "Drive / Dig");
    panel->modeSwitchBtn->sceneObject().SetActive(false);
    // Just above the brake button, where the driving thumb is; part of the HUD, so it goes
    // when the HUD does.
    panel->speedGauge = &BuildSpeedGauge(hud, {1.0f, 0.0f}, {-195, 385});

    SceneObject& drive = FullScreen("DriveButtons", hud);
    panel->driveButtons = &drive;
    engine::Transform* d = &drive.transform();
    panel->leftBtn = &MakeTouchButton("LeftButton", d, {0, 0}, {110, 110}, {150, 150}, "◀", "◀");
    panel->rightBtn = &MakeTouchButton("RightButton", d, {0, 0}, {280, 110}, {150, 150}, "▶", "▶");
    panel->moveBtn = &MakeTouchButton("GasButton", d, {1, 0}, {-110, 130}, {150, 190}, "▲", "▲");
    panel->backBtn = &MakeTouchButton("ReverseButton", d, {1, 0}, {-280, 110}, {150, 150}, "▼", "▼");
    panel->brakeBtn = &MakeTouchButton("BrakeButton", d, {1, 0}, {-195, 290}, {170, 100}, "刹车", "STOP");
    WireDrive(*panel->leftBtn, &engine::VehicleController::PressLeft);
    WireDrive(*panel->rightBtn, &engine::VehicleController::PressRight);
    WireDrive(*panel->moveBtn, &engine::VehicleController::PressGas);
    WireDrive(*panel->backBtn, &engine::VehicleController::PressReverse);
    WireDrive(*panel->brakeBtn, &engine::VehicleController::PressBrake);
}

void BuildPausePanel(SceneObject& root) {
    SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::PausePanel>(root, {760, 360}, "暂停", "Paused", box);
    engine::Transform* b = &box->transform();
    panel.resumeBtn = &MakeButton("Resume", b, {0.5f, 0.0f}, {230, 90}, {200, 90}, "继续", "Resume");
    panel.resumeBtn->backKey = panel.resumeBtn->startKey = true;
    panel.restartBtn = &MakeButton("Restart", b, {0.5f, 0.0f}, {0, 90}, {200, 90}, "重玩", "Restart");
    panel.homeBtn = &MakeButton("Home", b, {0.5f, 0.0f}, {-230, 90}, {200, 90}, "主页", "Home");
}

void BuildSettingPanel(SceneObject& root) {
    SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::SettingPanel>(root, {700, 480}, "设置", "Settings", box);
    engine::Transform* b = &box->transform();
    panel.closeBtn = &MakeButton("Close", b, {1.0f, 1.0f}, {-50, -50}, {70, 70}, "×", "×");
    panel.closeBtn->backKey = true;
    // Four rows a button each, a row of 60 units from under the title down.
    SceneObject& qualityLabel = UiObject("QualityLabel", b, {0.5f, 0.5f}, {-150, 115}, {220, 52});
    AddText(qualityLabel, "画质", "Quality", 34);
    panel.qualityBtn = &MakeButton("Quality", b, {0.5f, 0.5f}, {110, 115}, {200, 52}, "自动", "Auto");
    SceneObject& musicLabel = UiObject("MusicLabel", b, {0.5f, 0.5f}, {-150, 55}, {220, 52});
    AddText(musicLabel, "音乐", "Music", 34);
    SceneObject& soundLabel = UiObject("SoundLabel", b, {0.5f, 0.5f}, {-150, -5}, {220, 52});
    AddText(soundLabel, "音效", "Sound", 34);
    // Each pair shares one place: the one shown says what pressing it does.
    panel.musicOpenBtn = &MakeButton("MusicOpen", b, {0.5f, 0.5f}, {110, 55}, {200, 52}, "开启", "Turn on");
    panel.musicCloseBtn = &MakeButton("MusicClose", b, {0.5f, 0.5f}, {110, 55}, {200, 52}, "关闭", "Turn off");
    panel.soundOpenBtn = &MakeButton("SoundOpen", b, {0.5f, 0.5f}, {110, -5}, {200, 52}, "已关闭", "Off");
    panel.soundCloseBtn = &MakeButton("SoundClose", b, {0.5f, 0.5f}, {110, -5}, {200, 52}, "已开启", "On");
    SceneObject& ghostLabel = UiObject("GhostLabel", b, {0.5f, 0.5f}, {-150, -65}, {220, 52});
    AddText(ghostLabel, "最佳成绩的幻影", "Best run's ghost", 30);
    panel.ghostOpenBtn = &MakeButton("GhostOpen", b, {0.5f, 0.5f}, {110, -65}, {200, 52}, "开启", "Turn on");
    panel.ghostCloseBtn = &MakeButton("GhostClose", b, {0.5f, 0.5f}, {110, -65}, {200, 52}, "关闭", "Turn off");
    SceneObject& mail = UiObject("Email", b, {0.5f, 0.0f}, {0, 150}, {640, 44});
    panel.email = &AddLabel(mail, 26);
    panel.email->hitTestable = false;
    mail.SetActive(false);
    panel.exitBtn = &MakeButton("Exit", b, {0.5f, 0.0f}, {-130, 70}, {220, 80}, "退出游戏", "Quit");
    panel.logoutBtn = &MakeButton("Logout", b, {0.5f, 0.0f}, {130, 70}, {220, 80}, "注销账号", "Log out");
    panel.logoutBtn->sceneObject().SetActive(false);
    // The version a player quotes when writing to the mail line.
    const std::string version = engine::Application::Version();
    SceneObject& versionLine = UiObject("Version", b, {1.0f, 0.0f}, {-100, 24}, {180, 30});
    AddText(versionLine, "版本 " + version, "Version " + version, 20, glm::vec4(0.75f, 0.76f, 0.8f, 1)).hitTestable = false;
    AddSettingsChannelEntries(b, panel.logoutBtn->sceneObject(), *panel.email);
}

void BuildMsgPanel(SceneObject& root) {
    SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::MsgPanel>(root, {620, 360}, "提示", "Notice", box);
    SceneObject& line = UiObject("Message", &box->transform(), {0.5f, 0.5f}, {0, 20}, {560, 80});
    panel.message = &AddLabel(line, 34);
    panel.message->hitTestable = false;
    panel.okBtm = &MakeButton("Ok", &box->transform(), {0.5f, 0.0f}, {0, 80}, {220, 90}, "确定", "OK");
    panel.okBtm->backKey = true;
}

void Register(engine::World& world, const std::string& name, void (*build)(SceneObject&)) {
    world.resources().RegisterTemplate("UI/" + name, engine::Template{name, build});
}

}  // namespace

void RegisterHudTemplates(engine::World& world) {
    Register(world, game::GamePanel::PanelName, BuildGamePanel);
    Register(world, game::PausePanel::PanelName, BuildPausePanel);
    Register(world, game::SettingPanel::PanelName, BuildSettingPanel);
    Register(world, game::MsgPanel::PanelName, BuildMsgPanel);
}

}  // namespace content
