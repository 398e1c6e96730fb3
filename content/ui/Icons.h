#pragma once
// The menu's icons, painted when first asked for (no picture files to ship): each is a 64 × 64
// picture registered in the resources under "UI/Icons/<Name>".
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace engine {
class World;
}

namespace content::icons {

// Coin, Energy, Lock, Gift, Gear, Play, Video, ArrowLeft, ArrowRight, Close, Star, Wheel, Grid,
// Shop, Skin, Shield, More, Bag, Exit, Shortcut, Card, registered in that world's resources; null for
// any other name.
std::shared_ptr<const engine::Sprite> Get(engine::World& world, const std::string& name);

}  // namespace content::icons
