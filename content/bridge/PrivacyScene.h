#pragma once
// The privacy scene "JPrivacyPolicy": the prompt of the first run, the policy text viewer and
// the health-advice page with the channel's age mark and registration lines.
#include <memory>
#include <vector>

#include "platform/ui/Sprite.h"

namespace engine {
class World;
}

namespace content {

void BuildPrivacyScene(engine::World& world);
// The age-rating marks 8+, 12+, 16+ and 18+ (rating i at i − 1).
std::vector<std::shared_ptr<const engine::Sprite>> AgeMarks();

}  // namespace content
