#pragma once
// Where the player's task lies: the level's zone, or while a wall still stands, the wall (on
// level 4, the box to fetch or the truck it is loaded into); on foot, the step of the fuel
// run: the fuel point, then, with the can, the excavator's marker.
// The task line, the marker over the target and the minimap all read it.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

// True while some brick of the wall (an object whose children are the bricks) is still there.
bool WallStanding(const engine::SceneObject& wall);

class SiteTarget : public engine::Component {
public:
    static constexpr engine::PerWorld<SiteTarget> instance{};

    engine::Ref<engine::SceneObject> zone;                 // the level's task zone
    std::vector<engine::Ref<engine::SceneObject>> walls;   // the level's walls, if its task is a wall
    engine::Ref<engine::SceneObject> worker;               // the worker on foot, if the level has a fuel run
    engine::Ref<engine::SceneObject> fuelPoint;            // where the worker picks the can up

    void OnCreate() override { instance.Set(world(), this); }

    // The fuel run's step while the worker is on foot; else the wall still standing nearest to
    // `from`, else level 4's box or truck, or the zone; nothing when none is there.
    engine::SceneObject* Target(const glm::vec3& from) const;
};

}  // namespace game
