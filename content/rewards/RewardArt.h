#pragma once
// The reward games' pictures, drawn once at start-up and registered under "UI/Rewards/...":
// the prize wheel and its pointer, coin and energy icons, the lucky bag, gift box, balloon
// and shaking phone, the crate lid of the nine boxes and the shop's tools.
#include <memory>

#include "platform/ui/Sprite.h"

namespace content::art {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

SpritePtr Wheel();    // eight sectors, sector 1 at the top, then clockwise
SpritePtr Pointer();  // points down at the wheel
SpritePtr Coin();
SpritePtr Energy();
SpritePtr LuckyBag();
SpritePtr GiftBox();
SpritePtr Balloon();
SpritePtr Shake();
SpritePtr Lid();
SpritePtr Gun(int id);  // 0..5

}  // namespace content::art
