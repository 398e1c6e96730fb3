#pragma once
// The default pictures behind the start, loading and menu screens (the host may send its own).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Sprite.h"

namespace content {

// A night sky over a site: warning stripes along the bottom and, with `crane`, a tower crane.
std::shared_ptr<engine::Sprite> Backdrop(const std::string& path, glm::vec3 sky, bool crane = false);

}  // namespace content
