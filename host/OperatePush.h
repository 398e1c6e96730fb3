#pragma once
// The desktop's way to push a reward operation as a phone host does: the answer
// "callAcceptOperate" with the operation type, to the bridge's receiver. F7 pushes "Lucky bag
// rain" and F8 "Random props" in the window; replay scripts use the "operate" action.
#include <string>

namespace engine {
class World;
}

namespace game {

// The answer is posted to the world given.
void PushOperate(engine::World& world, const std::string& receiver, const std::string& type);
// Watches F7 and F8 every frame of the world (after input is taken).
void InstallOperateKeys(engine::World& world, const std::string& receiver);

}  // namespace game
