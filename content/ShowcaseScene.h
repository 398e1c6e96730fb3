#pragma once
// The developer's showcase: a patch of site ground with the keyboard showcase excavator on it
// and its screen buttons. No level leads here; `--showcase` opens it.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kShowcaseSceneName = "Showcase";

void BuildShowcaseScene(engine::World& world);

}  // namespace content
