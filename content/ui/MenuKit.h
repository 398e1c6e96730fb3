#pragma once
// Builders the menu templates share: icons, buttons with an icon, counters.
#include <functional>
#include <memory>
#include <string>

#include "content/UiKit.h"
#include "platform/ui/Sprite.h"

namespace content {

// Registers the template "UI/" + name.
void RegisterPanelTemplate(engine::World& world, const std::string& name, std::function<void(engine::SceneObject&)> build);
// A picture of the named icon (Icons.h), sized `size`.
engine::Picture& Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                      float size, const std::string& icon);
// A square entrance button: the icon above, the caption below, on a dark tile.
engine::Button& TileButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           float size, const std::string& icon, const std::string& chinese, const std::string& english);
// A yellow button with an icon left of its caption.
engine::Button& IconButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& icon, const std::string& chinese,
                           const std::string& english);
// A round-cornerless square button showing only an icon (close, arrows, settings).
engine::Button& SymbolButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             float size, const std::string& icon, glm::vec4 color);
// A dark pill with an icon at its left; returns the value label.
engine::TextLabel& Counter(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& icon);

}  // namespace content
