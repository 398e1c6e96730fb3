#pragma once
// The fixture of the level tests: the bare gameplay scene, the result panels, the bridge
// receiver and the sound player; helpers to load a level and move things into the zone.
#include <string>

#include "GameplayScene.h"
#include "platform/core/Scenes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/game/TestPanels.h"
#include "ui/framework/UIManager.h"

namespace gameplay_test {

class GameplayTest : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        testing_support::RegisterResultPanels(world());
        MakeBridgeReceiver();
        testing_support::MakeSoundPlayer(world());
        scene.Register(world());
    }

    // Loads the gameplay scene for the level; its first frame has not run yet.
    void Load(int level) {
        game::SetPlayLevel(level);
        world().Part<engine::Scenes>().LoadNow("gameplay");
    }

    bool PanelShown(const std::string& name) const {
        auto& panels = world().Part<game::UIManager>().panelDic;
        auto it = panels.find(name);
        return it != panels.end() && it->second && it->second->sceneObject().ActiveSelf();
    }
    bool WinShown() const { return PanelShown("WinPanel"); }
    bool LoseShown() const { return PanelShown("LostPanel"); }

    // Puts the object at the zone's current place and runs the physics step that notices it.
    void IntoZone(engine::SceneObject& body) {
        body.transform().SetPosition(scene.zone->transform().Position());
        StepFrames(2);
    }
    void OutOfZone(engine::SceneObject& body) {
        body.transform().SetPosition(scene.zone->transform().Position() + glm::vec3(0.0f, 0.0f, -15.0f));
        StepFrames(2);
    }
    // A floating body that is no machine.
    engine::SceneObject& Crate(const std::string& tag = "Untagged") {
        engine::SceneObject& crate = world().CreateObject("Crate");
        crate.tag = tag;
        crate.transform().SetPosition({0.0f, 0.0f, -40.0f});
        crate.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        crate.AddComponent<engine::RigidBody>()->SetUseGravity(false);
        return crate;
    }

    game::GameMangere& manager() { return *scene.manager; }

    GameplayScene scene;
};

}  // namespace gameplay_test
