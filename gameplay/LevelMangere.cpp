/*
 * Turns the level number into a playing field. LevelHandler, run from OnCreate, uses it to pick a
 * spawn point and an object group, and stores the spawn's position and rotation. Later calls to
 * Dumper_Truck_Spwn add relay machines and switch GameMangere's control sets to suit them. Both
 * place machines through Place, which gives each copy the stored rotation, so LevelHandler has to
 * come first.
 */
#include "LevelMangere.h"

#include "GameMangere.h"
#include "progress/PlayLevel.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/shop/MachineSkins.h"

namespace game {

namespace {

engine::SceneObject* Child(const engine::Ref<engine::SceneObject>& parent, int index) {
    engine::SceneObject* p = parent.Get();
    engine::Transform* child = p ? p->transform().GetChild(index) : nullptr;
    return child ? &child->sceneObject() : nullptr;
}

}  // namespace

void LevelMangere::OnCreate() { LevelHandler(); }

void LevelMangere::OnStart() {
    instance.Set(world(), this);
    Number = 0;
}

engine::SceneObject* LevelMangere::Place(const engine::Template& vehicle, const glm::vec3& position) {
    engine::SceneObject& copy = engine::Copy(world(), vehicle);
    copy.transform().SetPositionAndRotation(position, TempPlayerRotation);
    PaintMachine(copy);
    return &copy;
}

void LevelMangere::LevelHandler() {
    int level = PlayLevel(world());
    // Levels count from 1 and children from 0: level 4 uses child 3 of both parents, so the order
    // of the children matters.
    engine::SceneObject* spawn = Child(PlayerPostion, level - 1);
    engine::SceneObject* group = Child(LevelNumber, level - 1);
    if (!spawn || !group) {
        engine::Log::Error("the gameplay scene has no spawn point or object group for level " + std::to_string(level));
        return;
    }
    TempPlayerPostion = spawn->transform().Position();
    TempPlayerRotation = spawn->transform().Rotation();
    TempLevelNumber = group;
    group->SetActive(true);
    switch (level) {
        case 2: case 7: Place(Exxcavator, TempPlayerPostion); break;
        case 4: case 5: case 8: Place(DumperTruck, TempPlayerPostion); break;
        default: Place(Bulldozer, TempPlayerPostion); break;  // 1, 3, 6, 9, 10
    }
    engine::SetActive(MiniMap, true);
}

void LevelMangere::Dumper_Truck_Spwn() {
    int level = PlayLevel(world());
    GameMangere* manager = GameMangere::instance.In(world());
    // A missing point is logged and replaced by the level's own spawn position, so the relay
    // machine still appears.
    auto relayPoint = [this](size_t i) {
        if (i < vehiclPostion.size()) return vehiclPostion[i];
        engine::Log::Error("the gameplay scene has no relay point " + std::to_string(i));
        return TempPlayerPostion;
    };
    if (level == 7) {
        Place(DumperTruck, relayPoint(0));
        if (manager) engine::SetActive(manager->ButtonControl, true);
    } else if (level == 10) {
        // Each call in level 10 brings the next machine: Number 0 the truck, 1 the excavator, 2
        // the mixer. From 3 on, no machine is placed.
        int n = Number;
        Number = n + 1;
        if (n == 0) {
            Place(DumperTruck, relayPoint(0));
            if (manager) engine::SetActive(manager->ButtonControl, true);
        } else if (n == 1) {
            Place(Exxcavator, relayPoint(1));
            if (manager) {
                engine::SetActive(manager->ExxcavatorAllTools, true);
                engine::SetActive(manager->ButtonControl, false);
            }
        } else if (n == 2) {
            Place(CementMixture, relayPoint(2));
            if (manager) {
                engine::SetActive(manager->ExxcavatorAllTools, false);
                engine::SetActive(manager->ButtonControl, true);
            }
        }
    }
    engine::SetActive(MiniMap, true);
}

}  // namespace game
