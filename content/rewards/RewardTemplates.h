#pragma once
// The templates of the reward games and the gun shop ("UI/" + panel class name), the falling
// bag "UI/Btn/FDBtn", and the pushed-operation handler with its two templates.
namespace engine {
class SceneObject;
class World;
}

namespace content {

void RegisterRewardGameTemplates(engine::World& world);
// The handler of the host's pushed operations: one object that lives across scenes, so a push
// reaches the menu and the levels alike.
void CreateOperateFunction(engine::World& world);

// Each panel group's template (one file each).
void BuildSignPanel(engine::SceneObject& root);
void BuildTurnPanel(engine::SceneObject& root);
void BuildGirdPanel(engine::SceneObject& root);
void BuildFDPanel(engine::SceneObject& root);
void BuildFDYPanel(engine::SceneObject& root);
void BuildFDBtn(engine::SceneObject& root);
void BuildGunShopPanel(engine::SceneObject& root);

}  // namespace content
