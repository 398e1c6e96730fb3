#pragma once
// Builds the playing field of the current level: switches on the level's object group,
// places the level's machine at its spawn point, and places the relay machines of levels 7
// and 10 when the checkpoint asks.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/core/Resources.h"

namespace game {

class LevelMangere : public engine::Component {
public:
    static constexpr engine::PerWorld<LevelMangere> instance{};

    engine::Template Bulldozer;
    engine::Template Exxcavator;
    engine::Template DumperTruck;
    engine::Template CementMixture;
    engine::Ref<engine::SceneObject> PlayerPostion;
    engine::Ref<engine::SceneObject> LevelNumber;
    engine::Ref<engine::SceneObject> MiniMap;
    std::vector<glm::vec3> vehiclPostion;  // 0 the dumper truck, 1 the excavator, 2 the cement mixer
    engine::Ref<engine::SceneObject> TempLevelNumber;
    glm::vec3 TempPlayerPostion{0.0f};
    glm::quat TempPlayerRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int Number = 0;

    void OnCreate() override;
    void OnStart() override;

    void LevelHandler();
    void Dumper_Truck_Spwn();

private:
    engine::SceneObject* Place(const engine::Template& vehicle, const glm::vec3& position);
};

}  // namespace game
