#pragma once
// The smallest UI builders, shared by every piece of code that makes UI: the content templates
// and the stand-in host's overlays.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"

namespace engine {

// A UI object under parent (never null: it is made in the parent's world) with a rectangle
// centred on its pivot; anchor, position and size in canvas units.
SceneObject& UiObject(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A rectangle that fills its parent.
SceneObject& FullScreen(const std::string& name, Transform* parent);
Picture& AddPicture(SceneObject& object, glm::vec4 color);
// A label whose text the code writes: no language texts to overwrite it.
TextLabel& AddLabel(SceneObject& object, int fontSize, glm::vec4 color = glm::vec4(1.0f));

}  // namespace engine
