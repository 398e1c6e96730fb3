#pragma once
// A bare gameplay scene for the level tests: the manager object with the countdown, the level
// setup with ten spawn points and level groups, the checkpoint zone, the tagged objects the
// level logic looks up, and machine templates that are plain floating boxes tagged "Player".
// Nothing is drawn and nothing drives: a test moves the machines where it wants them.
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/GameMangere.h"
#include "gameplay/LevelMangere.h"
#include "gameplay/TaskComplete.h"
#include "gameplay/Timer.h"
#include "platform/core/SceneObject.h"

namespace gameplay_test {

struct GameplayScene {
    // Set before the scene loads.
    int bricks = 0;                       // held bricks in every level group
    std::vector<int> levelTime = std::vector<int>(10, 3);

    // Filled when the scene loads.
    engine::Ref<game::GameMangere> manager;
    engine::Ref<game::Timer> timer;
    engine::Ref<game::LevelMangere> setup;
    engine::Ref<game::TaskComplete> checkpoint;
    engine::Ref<engine::SceneObject> zone, minimap, blackimage, wheel, walkingman, camera, upperCollider, timerText;
    engine::Ref<engine::SceneObject> bulldozerTool, buttonControl, excavatorTools, forkLifterTool, dumperTool,
        rateUs, pausePanel;
    engine::Ref<engine::SoundSource> music;

    static constexpr glm::vec3 kZone{0.0f, 0.0f, 30.0f};
    static constexpr glm::vec3 kZoneStep{0.0f, 0.0f, 20.0f};  // the zone's child offset
    static glm::vec3 Spawn(int level) { return {10.0f * static_cast<float>(level), 0.0f, 0.0f}; }
    static glm::vec3 Relay(int i) { return {-100.0f - 20.0f * static_cast<float>(i), 0.0f, 0.0f}; }

    // Registers the scene under "gameplay".
    void Register(engine::World& world);
    // The held bricks of the level being played.
    std::vector<engine::SceneObject*> Bricks() const;
};

// The machines in the scene, oldest first, by template name ("DumperTruck(Clone)").
std::vector<engine::SceneObject*> Machines();

}  // namespace gameplay_test
