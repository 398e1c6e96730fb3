#pragma once
// The berm and fence round the site: a machine driven to the edge of the ground stops there
// instead of falling off the world.
#include "content/LevelData.h"

namespace engine {
class World;
}

namespace content {

// How far inside the ground's edge the fence runs, and how tall the wall is that stops machines.
struct SiteFenceDef {
    float inset = 4.0f;
    float height = 2.5f;
    float thickness = 1.0f;
};

// Half the side of the fenced square (centred on the ground like the terrain).
float SiteHalfExtent(const TerrainDef& terrain, const SiteFenceDef& fence = {});
void BuildSiteFence(engine::World& world, const TerrainDef& terrain, const SiteFenceDef& fence = {});

}  // namespace content
