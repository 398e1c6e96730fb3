/*
 * Derives the world's game speed, 1 or 0, from a set of reasons, so a reason held twice is gone
 * after one release.
 */
#include "GameFreeze.h"

#include "platform/core/World.h"

namespace game {

void GameFreeze::Apply() const { world_.time().SetGameSpeed(holds_.empty() ? 1.0f : 0.0f); }

void GameFreeze::Hold(Reason reason) {
    holds_.insert(reason);
    Apply();
}

void GameFreeze::Release(Reason reason) {
    holds_.erase(reason);
    Apply();
}

bool GameFreeze::Held(Reason reason) const { return holds_.contains(reason); }

void GameFreeze::ReleaseAll() {
    holds_.clear();
    Apply();
}

}  // namespace game
