/*
 * Sets up a level's guidance out of objects the level has already made. BuildTaskGuide looks up
 * walls, fuel worker and fuel point by name under the level group and keeps pointers to them in
 * one SiteTarget. The minimap marks read that SiteTarget, so it is filled first. The step guides
 * speak through the banner, so they are added only when there is a HUD to hold it. A null minimap,
 * HUD or level group leaves its share out, while the arrow marker is made in every case.
 */
#include "TaskGuide.h"

#include "content/UiKit.h"
#include "gameplay/ForkliftGuide.h"
#include "gameplay/FuelRunGuide.h"
#include "gameplay/MiniMapView.h"
#include "gameplay/SiteTarget.h"
#include "gameplay/TargetMarker.h"
#include "gameplay/TaskBanner.h"
#include "progress/PlayLevel.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TransparencyGroup.h"

namespace content {

namespace {

const glm::vec4 kZoneGreen{0.2f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kWallRed{0.85f, 0.35f, 0.25f, 1.0f};
const glm::vec4 kMarker{1.0f, 0.85f, 0.15f, 1.0f};

// An arrow pointing down: a square shaft over a four-sided point, flat-shaded.
std::shared_ptr<engine::Mesh> ArrowMesh() {
    std::vector<glm::vec3> p;
    std::vector<uint32_t> i;
    // Each triangle gets three vertices of its own, shared with no neighbour, which keeps the
    // edges between faces hard. The arrow's 16 triangles therefore make 48 vertices.
    auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        uint32_t n = static_cast<uint32_t>(p.size());
        p.insert(p.end(), {a, b, c});
        i.insert(i.end(), {n, n + 1, n + 2});
    };
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        tri(a, b, c);
        tri(a, c, d);
    };
    // The tip is the mesh's origin, so placing the object places the point, and the arrow rises 3
    // units above it. The head is 1.8 across, the shaft 0.7.
    const float w = 0.9f, s = 0.35f, tipTop = 1.4f, shaftTop = 3.0f;
    const glm::vec3 tip{0, 0, 0};
    glm::vec3 head[4] = {{-w, tipTop, -w}, {w, tipTop, -w}, {w, tipTop, w}, {-w, tipTop, w}};
    for (int k = 0; k < 4; ++k) tri(tip, head[(k + 1) % 4], head[k]);
    // Closes the head from above. The shaft stands on this face, so it needs no bottom of its own.
    quad(head[0], head[1], head[2], head[3]);
    glm::vec3 lo[4] = {{-s, tipTop, -s}, {s, tipTop, -s}, {s, tipTop, s}, {-s, tipTop, s}};
    glm::vec3 hi[4] = {{-s, shaftTop, -s}, {s, shaftTop, -s}, {s, shaftTop, s}, {-s, shaftTop, s}};
    for (int k = 0; k < 4; ++k) quad(lo[k], lo[(k + 1) % 4], hi[(k + 1) % 4], hi[k]);
    quad(hi[3], hi[2], hi[1], hi[0]);
    return engine::Mesh::Build(std::move(p), std::move(i));
}

game::TaskBanner& BuildBanner(engine::SceneObject& hud, const TaskText& task) {
    // Between the HUD's top corners: the clock's column on the left, pause and settings on the
    // right. Every scene load fits the canvas to at least 1280 x 720 units, so there is room.
    engine::SceneObject& banner = UiObject("TaskLine", &hud.transform(), {0.5f, 1.0f}, {0, -50}, {0, 84});
    engine::UiRect& rect = engine::UiRect::Of(banner);
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.offset = {5.0f, -50.0f};
    rect.size = {-590.0f, 84.0f};
    auto* group = banner.AddComponent<engine::TransparencyGroup>();
    group->blocksRaycasts = false;
    // Starts invisible; the group goes to TaskBanner below, which is how the line can be faded in.
    group->alpha = 0.0f;
    AddPicture(banner, colors::kDark).hitTestable = false;
    engine::SceneObject& text = FullScreen("Text", &banner.transform());
    AddText(text, task.zh, task.en, 30, colors::kIron).hitTestable = false;
    auto* line = banner.AddComponent<game::TaskBanner>();
    line->group = group;
    return *line;
}

void BuildMarker(engine::World& world) {
    engine::SceneObject& marker = world.CreateObject("TargetMarker");
    engine::SceneObject& look = world.CreateObject("Arrow", &marker.transform());
    look.AddComponent<engine::MeshRenderer>(ArrowMesh(), kMarker);
    auto* m = marker.AddComponent<game::TargetMarker>();
    // The mesh is on a child, so the look can change without touching the marker object itself.
    m->look = &look;
    if (game::PlayLevel(marker.world()) == 4) {
        // Close over a cement box or the bed, as the fork camera looks down on both.
        m->height = 2.2f;
        m->minHeight = 1.6f;
    }
}

// Returns the rect rather than the object, since the rect is what MiniMapView keeps for each mark.
engine::UiRect& Mark(const char* name, engine::SceneObject& map, glm::vec2 size, glm::vec4 color) {
    engine::SceneObject& o = UiObject(name, &map.transform(), {0.5f, 0.5f}, {0, 0}, size);
    AddPicture(o, color).hitTestable = false;
    return engine::UiRect::Of(o);
}

void BuildMinimapMarks(const TaskGuideParts& parts, const LevelDef& level, game::SiteTarget& site) {
    engine::SceneObject& map = *parts.minimap;
    auto* view = map.AddComponent<game::MiniMapView>();
    view->frame = &engine::UiRect::Of(map);
    // Map units per metre, from the frame's width alone; it serves both axes.
    float scale = engine::UiRect::Of(map).size.x / view->metresAcross;
    // At least 12 units a side, so a small zone stays visible: at 2 units per metre, a 4 m zone
    // would be 8 and becomes 12.
    glm::vec2 zoneSize = glm::max(glm::vec2(level.zone.size.x, level.zone.size.z) * scale, glm::vec2(12.0f));
    view->zone = &Mark("Zone", map, zoneSize, kZoneGreen);
    view->zoneObject = parts.zone;
    // Bounded by both lists, as a wall can be defined without its object having been found.
    for (size_t i = 0; i < level.walls.size() && i < site.walls.size(); ++i) {
        const WallDef& def = level.walls[i];
        float length = def.brick.x * static_cast<float>(def.columns);
        engine::UiRect& bar = Mark("Wall", map, {length * scale, 5}, kWallRed);
        // The bar is sized in map units, but the length passed along stays in metres.
        view->walls.push_back({site.walls[i], &bar, length});
    }
    // The machine last, on top: a body with its nose pointing up the map, the way it heads.
    engine::UiRect& you = Mark("You", map, {12, 16}, colors::kIron);
    // A child of the machine's mark, so it follows when that mark moves or turns.
    engine::SceneObject& nose = UiObject("Nose", &you.sceneObject().transform(), {0.5f, 1.0f}, {0, 4}, {6, 8});
    AddPicture(nose, colors::kWhite).hitTestable = false;
    view->machine = &you;
}

}  // namespace

void BuildTaskGuide(engine::World& world, const TaskGuideParts& parts, const LevelDef& level, const TaskText& task) {
    engine::SceneObject& holder = world.CreateObject("SiteTarget");
    auto* site = holder.AddComponent<game::SiteTarget>();
    site->zone = parts.zone;
    for (size_t i = 0; i < level.walls.size() && parts.levelGroup; ++i) {
        // The level's walls are looked up as "Wall0", "Wall1" and so on; a name that isn't found
        // adds nothing.
        if (engine::Transform* wall = parts.levelGroup->transform().Find("Wall" + std::to_string(i))) {
            site->walls.emplace_back(&wall->sceneObject());
        }
    }
    // On foot, the fuel run's places are the targets, and its steps are said in the task line.
    engine::Transform* worker = parts.levelGroup ? parts.levelGroup->transform().Find("FuelWorker") : nullptr;
    engine::Transform* fuel = parts.levelGroup ? parts.levelGroup->transform().Find("FuelPoint") : nullptr;
    if (worker) site->worker = &worker->sceneObject();
    if (fuel) site->fuelPoint = &fuel->sceneObject();
    if (parts.minimap) BuildMinimapMarks(parts, level, *site);
    if (parts.hudRoot) {
        game::TaskBanner& banner = BuildBanner(*parts.hudRoot, task);
        // The worker's presence, not the level number, decides that this is a fuel run.
        if (worker) {
            auto* guide = holder.AddComponent<game::FuelRunGuide>();
            guide->banner = &banner;
            guide->worker = &worker->sceneObject();
            if (engine::Transform* heading = worker->Find("Heading")) guide->heading = &heading->sceneObject();
        }
        // Level 4's steps (fetch, lift, carry, set down) are said in the task line too.
        if (parts.levelGroup && parts.levelGroup->transform().Find("Forklift")) {
            holder.AddComponent<game::ForkliftGuide>()->banner = &banner;
        }
    }
    BuildMarker(world);
}

}  // namespace content
