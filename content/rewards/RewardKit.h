#pragma once
// Small pieces the reward templates share.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace content::rewardkit {

inline constexpr glm::vec4 kGreen{0.24f, 0.68f, 0.36f, 1.0f};
inline constexpr glm::vec4 kRed{0.85f, 0.22f, 0.20f, 1.0f};
inline constexpr glm::vec4 kGrey{0.45f, 0.47f, 0.52f, 1.0f};

// The round "X" in the top-right corner of a box.
engine::Button& CloseCross(engine::Transform* box);
// A picture showing the sprite in its own rectangle; hits pass through it.
engine::Picture& Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, std::shared_ptr<const engine::Sprite> sprite);
}  // namespace content::rewardkit
