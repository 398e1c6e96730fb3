#pragma once
namespace engine {
class World;
}

namespace content {

// Registers the persistent canvas "UI/Canvas" and the templates "UI/" + panel class name.
void RegisterPanelTemplates(engine::World& world);

}  // namespace content
