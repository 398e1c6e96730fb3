#pragma once
namespace engine {
class World;
}

namespace content {

// "UI/GamePanel", "UI/PausePanel", "UI/SettingPanel" and "UI/MsgPanel".
void RegisterHudTemplates(engine::World& world);

}  // namespace content
