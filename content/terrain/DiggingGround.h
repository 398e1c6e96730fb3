#pragma once
// The ground the excavator digs: the crater and paint brushes on the terrain, and the site
// moved so the terrain's corner sits at the world origin.
#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace content {

// Layers of the ground's texture-weight map: the site's ground, the dug sand, gravel.
inline constexpr int kGroundLayers = 3;
inline constexpr int kGroundWeightSamples = 256;  // per side

// Puts the digging and painting on the terrain object, with the brushes from assets/Brushes.
void AddDigging(engine::SceneObject& terrain, float depthOfDigg);

// Moves every object of the scene just built (not the persistent ones, not the UI) and the
// level setup's relay points by `offset`.
void MoveSite(engine::World& world, const glm::vec3& offset);

}  // namespace content
