#pragma once
// What makes the ground read as a building site: the ground's textures and where they lie,
// the sky and its haze, soft shadows under machines, and the props standing about.
#include "content/LevelData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace content {

// Physics layers of the site: machines, and the bricks of a wall (held or loose). Layer 8
// retires bricks; it lies under the ground, catching only what falls out of the site.
constexpr int kMachineLayer = 9;
constexpr int kDebrisLayer = 10;
// Cones: light loose bodies that machines knock aside and the worker walks round; the worker's
// camera looks past them.
constexpr int kConeLayer = 11;
// Wire-mesh fence panels: solid to all, but the worker's camera sees through them.
constexpr int kSeeThroughLayer = 12;
// Loose bricks strike machines, the ground and each other; machines pass the catcher below.
void SetUpLayers(engine::World& world);
// The scene's dust and thud for falling bricks (one emitter and one voice for them all).
void BuildDebrisEffects(engine::World& world);

// Gives the terrain object its textures and paints its weight layers: 0 trodden dirt, 1 dug
// sand (what digging paints in), 2 gravel (the haul roads and pads), 3 dry grass towards the
// fence where the map has a fourth layer.
void DressGround(engine::SceneObject& ground);
// The sky gradient and the haze that hides the edge of the map.
void BuildSky(engine::World& world);
// A soft shadow under a machine (a child that lies on the ground); footprint in metres.
void AddContactShadow(engine::SceneObject& machine, glm::vec2 footprint);
// Site hut, stacked pipes, fence panels, barriers and cones, clear of every level's road.
void BuildSiteProps(engine::World& world, const LevelData& data);
// A traffic cone standing on the ground: a loose body of a few kilograms that settles asleep.
void PlaceCone(engine::Transform* parent, glm::vec3 at);

}  // namespace content
