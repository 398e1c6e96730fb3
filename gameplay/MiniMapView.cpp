/*
 * Places the minimap's marks around the player's machine, which stays at the centre. LateUpdate
 * takes the machine's position and heading once and passes them to MapPoint for the zone and the
 * walls, so all marks share one view. The zone mark is held at the edge when it is too far, while
 * wall bars out there are hidden. Without a frame or a player the marks keep their last state.
 */
#include "MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "SiteTarget.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

namespace {

float HeadingOf(const engine::Transform& t) {
    glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

void Turn(engine::UiRect& mark, float degrees) { mark.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

}  // namespace

glm::vec2 MiniMapView::MapPoint(const glm::vec3& world, const glm::vec3& from, float headingDegrees) const {
    engine::UiRect* f = frame.Get();
    // Map units per metre, from the width alone: a frame 240 wide over 120 m gives 2 on both axes.
    float scale = f && metresAcross > 0.0f ? f->size.x / metresAcross : 1.0f;
    float h = glm::radians(headingDegrees);
    glm::vec2 forward{std::sin(h), std::cos(h)};
    // At heading 90, forward is (1, 0) and right is (0, -1) in x and z, so a point 10 m along +x
    // lands straight up on the map.
    glm::vec2 right{std::cos(h), -std::sin(h)};
    glm::vec2 d{world.x - from.x, world.z - from.z};
    return glm::vec2(glm::dot(d, right), glm::dot(d, forward)) * scale;
}

void MiniMapView::LateUpdate() {
    engine::UiRect* f = frame.Get();
    engine::SceneObject* player = world().FindWithTag("Player");
    if (!f || !player) return;
    glm::vec3 from = player->transform().Position();
    float heading = HeadingOf(player->transform());
    glm::vec2 half = f->size * 0.5f;

    if (engine::UiRect* m = machine.Get()) m->offset = glm::vec2(0.0f);

    SiteTarget* site = SiteTarget::instance.In(world());
    // Where the task is walls, the bars show the goal and the zone mark stays hidden.
    bool zoneCounts = !site || site->walls.empty();
    // The task's goal when it is a place (the zone, or level 4's truck).
    engine::SceneObject* z = site ? site->Target(from) : zoneObject.Get();
    if (engine::UiRect* mark = zone.Get()) {
        bool shown = zoneCounts && z && z->ActiveInHierarchy();
        mark->sceneObject().SetActive(shown);
        if (shown) {
            // Farther than the map reaches, it waits at the edge in its direction.
            glm::vec2 p = MapPoint(z->transform().Position(), from, heading);
            glm::vec2 room = half - mark->size * 0.5f;
            // The overshoot on the worse axis; dividing both by it keeps the direction. With room
            // (100, 100), p (200, 50) gives 2 and the mark sits at (100, 25). The floor of 1
            // avoids dividing by zero when the mark is as large as the frame.
            float over = std::max(std::abs(p.x) / std::max(room.x, 1.0f), std::abs(p.y) / std::max(room.y, 1.0f));
            mark->offset = over > 1.0f ? p / over : p;
        }
    }
    for (WallMark& w : walls) {
        engine::UiRect* bar = w.bar.Get();
        engine::SceneObject* wall = w.wall.Get();
        if (!bar) continue;
        glm::vec2 p = wall ? MapPoint(wall->transform().Position(), from, heading) : glm::vec2(0.0f);
        bool shown = wall && WallStanding(*wall) && std::abs(p.x) < half.x && std::abs(p.y) < half.y;
        bar->sceneObject().SetActive(shown);
        if (!shown) continue;
        bar->offset = p;
        float scale = metresAcross > 0.0f ? f->size.x / metresAcross : 1.0f;
        bar->size.x = std::max(4.0f, w.length * scale);
        // Headings grow clockwise and the mark's angle counter-clockwise, hence machine minus
        // wall: from heading 0, a wall at 30 is drawn at -30.
        Turn(*bar, heading - HeadingOf(wall->transform()));
    }
}

}  // namespace game
