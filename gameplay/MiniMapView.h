#pragma once
// The minimap: the site round the player's machine, turned so that the machine's heading is
// up (as the camera behind it sees it). It shows the machine, the task zone (held at the
// map's edge when it is farther, so it still points the way) and the walls still standing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace game {

class MiniMapView : public engine::Component {
public:
    struct WallMark {
        engine::Ref<engine::SceneObject> wall;
        engine::Ref<engine::UiRect> bar;
        float length = 5.0f;  // metres along the wall's own x
    };

    engine::Ref<engine::UiRect> frame;  // the map's rectangle; its children are the marks
    engine::Ref<engine::UiRect> machine;
    engine::Ref<engine::UiRect> zone;
    engine::Ref<engine::SceneObject> zoneObject;
    std::vector<WallMark> walls;
    float metresAcross = 120.0f;

    void LateUpdate() override;

    // Where a world point lies on the map, in its units from the centre, seen from a machine
    // at `from` heading `headingDegrees` (0 along +z, 90 along +x).
    glm::vec2 MapPoint(const glm::vec3& world, const glm::vec3& from, float headingDegrees) const;
};

}  // namespace game
