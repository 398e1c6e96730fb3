#pragma once
// The fixture of the level tests: a level of the shipped gameplay scene, as content/ builds it,
// with the level's own objects at hand, and helpers to put a body into the level's zone.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/LevelData.h"
#include "gameplay/GameMangere.h"
#include "gameplay/LevelMangere.h"
#include "gameplay/TaskComplete.h"
#include "gameplay/Timer.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/UIManager.h"

namespace gameplay_test {

class GameplayTest : public testing_support::TestGame {
protected:
    // Enters the level as the level select does, built from `data` (the shipped tuning unless
    // the test changes it first); its first frame has not run yet.
    void Load(int level) { testing_support::EnterShippedLevel(world(), level, data); }

    // The level's own objects, once its first frame has run.
    game::GameMangere& manager() { return *game::GameMangere::instance.In(world()); }
    game::LevelMangere& setup() { return *game::LevelMangere::instance.In(world()); }
    game::TaskComplete& checkpoint() { return *game::TaskComplete::instance.In(world()); }
    game::Timer& timer() { return *game::Timer::instance.In(world()); }
    engine::SceneObject& zone() { return checkpoint().sceneObject(); }
    engine::SceneObject& minimap() { return *setup().MiniMap; }
    engine::SceneObject& blackimage() { return *checkpoint().Blackimage; }

    // The machines the level's set-up placed, oldest first, by template name ("DumperTruck(Clone)").
    std::vector<engine::SceneObject*> Machines() {
        const game::LevelMangere& placer = *world().FindAllComponents<game::LevelMangere>().front();
        std::vector<engine::SceneObject*> out;
        for (auto& o : world().Objects()) {
            if (o->IsDestroyed()) continue;
            for (const auto* t : {&placer.Bulldozer, &placer.Exxcavator, &placer.DumperTruck, &placer.CementMixture}) {
                if (o->name == t->name + "(Clone)") out.push_back(o.get());
            }
        }
        return out;
    }
    // The bricks still standing in the level being played.
    std::vector<engine::SceneObject*> Bricks() { return world().FindAllWithTag("Destructible"); }

    bool PanelShown(const std::string& name) {
        auto& panels = world().Part<game::UIManager>().panelDic;
        auto it = panels.find(name);
        return it != panels.end() && it->second && it->second->sceneObject().ActiveSelf();
    }
    bool WinShown() { return PanelShown("WinPanel"); }
    bool LoseShown() { return PanelShown("LostPanel"); }

    // Puts the body, standing still, just over the zone's floor and runs the physics step
    // that notices it (the rules are under test here, not the driving).
    void IntoZone(engine::SceneObject& body) {
        Place(body, zone().transform().Position() + glm::vec3(0.0f, 0.3f, 0.0f));
        StepFrames(2);
    }
    void OutOfZone(engine::SceneObject& body) {
        Place(body, zone().transform().Position() + glm::vec3(0.0f, 0.3f, -15.0f));
        StepFrames(2);
    }
    // A floating body that is no machine, away from the zone.
    engine::SceneObject& Crate(const std::string& tag = "Untagged") {
        engine::SceneObject& crate = world().CreateObject("Crate");
        crate.tag = tag;
        crate.transform().SetPosition(zone().transform().Position() + glm::vec3(0.0f, 1.0f, -40.0f));
        crate.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        crate.AddComponent<engine::RigidBody>()->SetUseGravity(false);
        return crate;
    }

    content::LevelData data = content::LevelData::LoadDefault(world());

private:
    static void Place(engine::SceneObject& body, const glm::vec3& at) {
        body.transform().SetPosition(at);
        if (auto* rigid = body.GetComponent<engine::RigidBody>()) {
            rigid->SetVelocity(glm::vec3(0.0f));
            rigid->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
};

}  // namespace gameplay_test
