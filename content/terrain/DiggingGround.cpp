/*
 * Gives a terrain its digging depth and brushes, and shifts a whole built scene by one offset.
 */
#include "DiggingGround.h"

#include "gameplay/LevelMangere.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"
#include "terrain/Digg.h"
#include "terrain/TextureChanger.h"

namespace content {

void AddDigging(engine::SceneObject& terrain, float depthOfDigg) {
    auto* digg = terrain.AddComponent<game::Digg>();
    digg->DepthofDigg = depthOfDigg;
    engine::Assets& assets = terrain.world().assets();
    digg->DiggTexture = engine::LoadImageFile(assets.Path("Brushes/Crater.png"));
    terrain.AddComponent<game::TextureChanger>()->tex = engine::LoadImageFile(assets.Path("Brushes/Paint.png"));
}

void MoveSite(engine::World& world, const glm::vec3& offset) {
    for (const auto& object : world.Objects()) {
        engine::SceneObject& o = *object;
        // Children follow their parent, so moving them too would shift them twice.
        if (o.IsDestroyed() || o.transform().Parent() || world.IsKeptAcrossScenes(o)) continue;
        if (o.GetComponent<engine::UiRect>()) continue;
        o.transform().SetPosition(o.transform().Position() + offset);
        if (auto* setup = o.GetComponent<game::LevelMangere>()) {
            // These are bare points with no transform, so they must be shifted by hand to stay in
            // step with the site.
            for (glm::vec3& p : setup->vehiclPostion) p += offset;
        }
    }
}

}  // namespace content
