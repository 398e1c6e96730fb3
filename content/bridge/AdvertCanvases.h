#pragma once
// The canvases the game draws the host's native adverts on: the in-game advert card and the
// icon advert, kept across scenes so every placement can be answered in any scene.
namespace engine {
class World;
}

namespace content {

inline constexpr int kAdvertSortOrder = 500;  // over the panels, under the host's own overlays

void CreateAdvertCanvases(engine::World& world);

}  // namespace content
