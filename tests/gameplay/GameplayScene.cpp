/*
 * Builds in code the scene "gameplay" for the tests: the controls and panels, the manager with its
 * timer, the camera, ten levels, the checkpoint zone and the cement loader. Register only hands
 * over a builder; the objects come into being when it runs, and the pointers kept in GameplayScene
 * are filled then. Settings such as levelTime and bricks are read at that moment, so they must be
 * set before the scene is loaded. Machines() and Bricks() search the current world at each call,
 * so their results follow spawns, removals and tag changes.
 */
#include "GameplayScene.h"

#include "gameplay/GameScene.h"
#include "machines/DumperToolWorking.h"
#include "machines/LoadingCement.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {

namespace {

// Makes the object in the current world; without a parent it stands at the top level. Components
// added later by the caller go onto an already inactive object when active is false.
engine::SceneObject& Make(const std::string& name, engine::SceneObject* parent = nullptr, bool active = true) {
    engine::SceneObject& o = engine::World::Get().CreateObject(name, parent ? &parent->transform() : nullptr);
    o.SetActive(active);
    return o;
}

engine::SceneObject& Tagged(const std::string& tag, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = Make(tag, parent);
    o.tag = tag;
    return o;
}

// The lambda builds the machine later, when the template is used, so it takes dumper by value: the
// parameter is gone by then.
engine::Template Machine(const std::string& name, bool dumper) {
    return engine::Template{name, [dumper](engine::SceneObject& root) {
        root.tag = "Player";
        root.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 2.0f, 4.0f));
        // No ground is built in this scene, so with gravity on a machine would fall from the spot
        // it was placed at.
        root.AddComponent<engine::RigidBody>()->SetUseGravity(false);
        root.AddComponent<engine::VehicleController>();
        if (dumper) {
            auto* bed = root.AddComponent<game::DumperToolWorking>();
            bed->dumperSand = &Make("Sand", &root, false);
        }
    }};
}

}  // namespace

std::vector<engine::SceneObject*> Machines() {
    std::vector<engine::SceneObject*> out;
    for (auto& o : engine::World::Get().Objects()) {
        // A spawned machine is told by the "(Clone)" ending and its controller together; destroyed
        // objects can still be in the list, so they are passed over.
        if (!o->IsDestroyed() && o->name.ends_with("(Clone)") && o->GetComponent<engine::VehicleController>()) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<engine::SceneObject*> GameplayScene::Bricks() const { return engine::World::Get().FindAllWithTag("Destructible"); }

void GameplayScene::Register(engine::World& world) {
    // The builder keeps this, so the GameplayScene has to outlive the world's use of the scene.
    world.Part<engine::Scenes>().Register("gameplay", 2, [this](engine::World&) {
        engine::SceneObject& ui = Make("GameUI");
        bulldozerTool = &Make("BulldozerTool", &ui, false);
        auto& slider = Tagged("Slider", bulldozerTool.Get());
        slider.AddComponent<engine::Slider>();
        buttonControl = &Make("ButtonControl", &ui);
        engine::SceneObject& excavatorAll = Make("ExxcavatorAllTools", &ui, false);
        engine::SceneObject& driveMode = Make("ExcavatorInDriveMode", &excavatorAll);
        excavatorTools = &Make("ExxcavatorTools", &excavatorAll, false);
        forkLifterTool = &Make("ForkLifterTool", &ui, false);
        dumperTool = &Make("DumperTool", &ui, false);
        rateUs = &Make("RateUsPanel", &ui, false);
        pausePanel = &Make("PausePanel", &ui, false);
        minimap = &Tagged("minimap", &ui);
        minimap->SetActive(false);
        blackimage = &Tagged("Blackimage", &ui);
        // Alpha 0: the fade picture starts clear.
        blackimage->AddComponent<engine::Picture>()->color = glm::vec4(0.0f);
        timerText = &Make("TimerText", &ui);
        timerText->AddComponent<engine::TextLabel>();

        engine::SceneObject& scripts = Make("scriptsMangere");
        auto* gm = scripts.AddComponent<game::GameMangere>();
        scripts.AddComponent<engine::SoundSource>();
        timer = scripts.AddComponent<game::Timer>();
        timer->LevelTime = levelTime;
        timer->TimerText = timerText;
        scripts.AddComponent<game::GameScene>();
        music = Make("Music").AddComponent<engine::SoundSource>();
        gm->ExxcavatorAllTools = &excavatorAll;
        gm->BulldozerTool = bulldozerTool;
        gm->ButtonControl = buttonControl;
        gm->ForkLifterTool = forkLifterTool;
        gm->DumperTool = dumperTool;
        gm->ExcavatorInDriveMode = &driveMode;
        gm->ExxcavatorTools = excavatorTools;
        gm->RateUsPanel = rateUs;
        gm->PausePanel = pausePanel;
        gm->GamePlaySoung = music;
        manager = gm;

        camera = &Make("RccCam");
        camera->AddComponent<engine::FollowCamera>();
        gm->RccCam = camera;

        engine::SceneObject& levels = Make("Levels");
        auto* lm = levels.AddComponent<game::LevelMangere>();
        lm->Bulldozer = Machine("Bulldozer", false);
        lm->Exxcavator = Machine("Exxcavator", false);
        lm->DumperTruck = Machine("DumperTruck", true);
        lm->CementMixture = Machine("CementMixture", false);
        engine::SceneObject& spawns = Make("PlayerPostion", &levels);
        engine::SceneObject& groups = Make("LevelNumber", &levels);
        for (int level = 1; level <= 10; ++level) {
            engine::SceneObject& spawn = Make("Spawn" + std::to_string(level), &spawns);
            spawn.transform().SetPosition(Spawn(level));
            // A quarter turn, so a machine placed without the spawn point's rotation would be seen
            // to face the wrong way.
            spawn.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
            // Groups start switched off; level n is child n - 1, as with the spawn points.
            engine::SceneObject& group = Make("Level" + std::to_string(level), &groups, false);
            // Tagged names the object after its tag, so the name is changed afterwards; the tag is
            // what Bricks() looks for.
            for (int b = 0; b < bricks; ++b) Tagged("Destructible", &group).name = "Brick";
            if (level == 3) {
                wheel = &Tagged("wheel_bL", &group);
                walkingman = &Tagged("walkingman", &group);
            }
        }
        lm->PlayerPostion = &spawns;
        lm->LevelNumber = &groups;
        lm->MiniMap = minimap;
        lm->vehiclPostion = {Relay(0), Relay(1), Relay(2)};
        setup = lm;

        zone = &Make("TaskZone");
        zone->transform().SetPosition(kZone);
        // A trigger reports what enters without stopping it, so machines can drive in.
        zone->AddComponent<engine::BoxCollider>(glm::vec3(6.0f, 4.0f, 6.0f))->SetTrigger(true);
        zone->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(1.0f));
        checkpoint = zone->AddComponent<game::TaskComplete>();
        engine::SceneObject& next = Make("Next", zone.Get());
        // The marker is a child of the zone, so it moves along and stays the same step ahead after
        // each hand-over.
        next.transform().SetLocalPosition(kZoneStep);
        checkpoint->NextPosition = &next;

        engine::SceneObject& loader = Make("CementLoader");
        upperCollider = &Make("UpperCollider", &loader, false);
        loader.AddComponent<game::LoadingCement>()->UpperCollider = upperCollider;
    });
}

}  // namespace gameplay_test
