/*
 * Rings the site with four solid walls and dresses each with a bank, a mesh and a rail.
 * SiteHalfExtent turns the ground's size into half the side of the square, and BuildSiteFence
 * places the sides from it around the world origin. Collision lives on the side objects, while
 * their children are there just to be seen.
 */
#include "SiteFence.h"

#include <algorithm>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

const glm::vec4 kEarth{0.45f, 0.36f, 0.25f, 1.0f};
const glm::vec4 kMesh{0.30f, 0.32f, 0.34f, 1.0f};
const glm::vec4 kSafetyOrange{1.0f, 0.45f, 0.08f, 1.0f};

void Look(engine::SceneObject& parent, const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
    engine::SceneObject& o = parent.world().CreateObject(name, &parent.transform());
    // Size is applied as a scale on this child alone, so the side object stays unscaled and its
    // collider and other children keep their measures.
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(size);
    o.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), color);
}

}  // namespace

float SiteHalfExtent(const TerrainDef& terrain, const SiteFenceDef& fence) {
    // The shorter side decides, so the square fits on an oblong ground: 100 by 80 with the default
    // inset gives 40 − 4 = 36. The floor of 1 keeps the length positive on a tiny ground.
    return std::max(1.0f, std::min(terrain.size.x, terrain.size.z) * 0.5f - fence.inset);
}

// Four sides, each one solid box (what stops a machine) drawn as an earth bank with a site
// fence on it: a handful of meshes, whatever the size of the site.
void BuildSiteFence(engine::World& world, const TerrainDef& terrain, const SiteFenceDef& fence) {
    float half = SiteHalfExtent(terrain, fence);
    // One thickness more than the distance between opposite sides, so neighbouring walls overlap
    // at the corners and leave no gap.
    float length = 2.0f * half + fence.thickness;
    engine::SceneObject& root = world.CreateObject("SiteFence");
    struct Side {
        const char* name;
        glm::vec3 centre;
        float yaw;
    };
    const Side sides[] = {{"North", {0, 0, half}, 0.0f},
                          {"South", {0, 0, -half}, 0.0f},
                          {"East", {half, 0, 0}, 90.0f},
                          {"West", {-half, 0, 0}, 90.0f}};
    for (const Side& s : sides) {
        engine::SceneObject& side = world.CreateObject(std::string("Fence") + s.name, &root.transform());
        side.transform().SetLocalPosition(s.centre);
        side.transform().SetLocalEulerAngles({0, s.yaw, 0});
        auto* wall = side.AddComponent<engine::BoxCollider>(glm::vec3(length, fence.height + 2.0f, fence.thickness));
        wall->SetCenter({0, fence.height * 0.5f - 1.0f, 0});  // reaches a metre into the ground
        Look(side, "Berm", {0, 0.35f, 0}, {length, 0.7f, fence.thickness * 2.5f}, kEarth);
        // The mesh starts at the top of the bank, 0.7, and ends at the fence height: at 2.5 it is
        // 1.8 tall, centred at 1.6.
        Look(side, "Mesh", {0, 0.7f + (fence.height - 0.7f) * 0.5f, 0}, {length, fence.height - 0.7f, 0.06f}, kMesh);
        Look(side, "Rail", {0, fence.height, 0}, {length, 0.15f, 0.12f}, kSafetyOrange);
    }
}

}  // namespace content
