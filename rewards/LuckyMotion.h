#pragma once
// The motions the lucky-bag panels share, on real time so they run while the game stands still.
#include "platform/core/Sequence.h"
#include "platform/core/SceneObject.h"

namespace game::LuckyMotion {

// Shows the picture holder; its first child pops up from nothing after 0.1 s and then rocks
// between its start angle and 20° for as long as it lives.
engine::Task PopAndRock(engine::Ref<engine::SceneObject> holder);
// The close button is there but at size 0 (no finger can hit it) for `seconds`, then bounces in.
engine::Task DelayedCloseButton(engine::Ref<engine::SceneObject> button, float seconds, float fadeTime);

}  // namespace game::LuckyMotion
