#pragma once
// The desktop's way to push a reward operation as a phone host does: the answer
// "callAcceptOperate" with the operation type, to the bridge's receiver. F7 pushes "Lucky bag
// rain" and F8 "Random props" in the window; replay scripts use the "operate" action.
#include <string>

namespace game {

void PushOperate(const std::string& receiver, const std::string& type);
// Watches F7 and F8 every frame (after input is taken).
void InstallOperateKeys(const std::string& receiver);

}  // namespace game
