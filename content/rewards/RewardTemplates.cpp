/*
 * Ties template paths to the functions that build the reward panels, and sets up the object that
 * answers pushed operations. Registering stores a name and a function; the panel objects come from
 * running that function on a root object. The two starter scenes take another way: they get no
 * resource path and are handed straight to the handler's fields.
 */
#include "RewardTemplates.h"

#include "bridge/JOperateFunction.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "rewards/FDPanel.h"
#include "rewards/FDScene.h"
#include "rewards/FDYPanel.h"
#include "rewards/FDYScene.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"

namespace content {

namespace {

void Register(engine::World& world, const std::string& name, void (*build)(engine::SceneObject&)) {
    world.resources().RegisterTemplate("UI/" + name, engine::Template{name, build});
}

// The reward scenes arrive as these copies: a starter on an object with the tag its panel
// destroys when it closes.
template <class Starter>
engine::Template RewardScene(const char* name, const char* tag) {
    // The lambda keeps the tag as a bare pointer, so it must outlive the template; the string
    // literals passed below do. The tag is set before the starter is added, so the starter finds
    // it in place from its first moment.
    return engine::Template{name, [tag](engine::SceneObject& root) {
        root.tag = tag;
        root.AddComponent<Starter>();
    }};
}

}  // namespace

void RegisterRewardGameTemplates(engine::World& world) {
    Register(world, game::SignPanel::PanelName, BuildSignPanel);
    Register(world, game::TurnPanel::PanelName, BuildTurnPanel);
    Register(world, game::GirdPanel::PanelName, BuildGirdPanel);
    Register(world, game::FDPanel::PanelName, BuildFDPanel);
    Register(world, game::FDYPanel::PanelName, BuildFDYPanel);
    Register(world, game::GunShopPanel::PanelName, BuildGunShopPanel);
    // Registered directly because the path has an extra "Btn/" that must not appear in the
    // template's own name; Register would use one string for both.
    world.resources().RegisterTemplate("UI/Btn/FDBtn", engine::Template{"FDBtn", BuildFDBtn});
}

void CreateOperateFunction(engine::World& world) {
    // Each call creates another lasting handler, so one call per world is enough.
    engine::SceneObject& object = world.CreateObject("JOperateFunction");
    world.KeepAcrossScenes(object);
    auto* operate = object.AddComponent<game::JOperateFunction>();
    operate->LBR = RewardScene<game::FDYScene>("FDYScene", "FDY");
    operate->RP = RewardScene<game::FDScene>("FDScene", "FD");
}

}  // namespace content
