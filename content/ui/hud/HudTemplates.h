#pragma once
namespace content {

// "UI/GamePanel", "UI/PausePanel", "UI/SettingPanel" and "UI/MsgPanel".
void RegisterHudTemplates();

}  // namespace content
