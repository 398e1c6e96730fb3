#pragma once
// The reward games' pictures, drawn once and registered in each world's resources under
// "UI/Rewards/..." when first asked for there:
// the prize wheel and its pointer, coin and energy icons, the lucky bag, gift box, balloon
// and shaking phone, the crate lid of the nine boxes and the shop's tools.
#include <memory>

#include "platform/ui/Sprite.h"

namespace engine {
class World;
}

namespace content::art {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

SpritePtr Wheel(engine::World& world);    // eight sectors, sector 1 at the top, then clockwise
SpritePtr Pointer(engine::World& world);  // points down at the wheel
SpritePtr Coin(engine::World& world);
SpritePtr Energy(engine::World& world);
SpritePtr LuckyBag(engine::World& world);
SpritePtr GiftBox(engine::World& world);
SpritePtr Balloon(engine::World& world);
SpritePtr Shake(engine::World& world);
SpritePtr Lid(engine::World& world);
SpritePtr Gun(engine::World& world, int id);  // 0..5

}  // namespace content::art
