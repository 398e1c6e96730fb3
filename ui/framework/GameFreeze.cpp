#include "GameFreeze.h"

#include <set>

#include "platform/core/World.h"

namespace game {

namespace {

std::set<GameFreeze::Reason>& Holds() {
    static std::set<GameFreeze::Reason> holds;
    return holds;
}

void Apply() { engine::World::Get().time().SetGameSpeed(Holds().empty() ? 1.0f : 0.0f); }

}  // namespace

void GameFreeze::Hold(Reason reason) {
    Holds().insert(reason);
    Apply();
}

void GameFreeze::Release(Reason reason) {
    Holds().erase(reason);
    Apply();
}

bool GameFreeze::Held(Reason reason) { return Holds().contains(reason); }

void GameFreeze::ReleaseAll() {
    Holds().clear();
    Apply();
}

}  // namespace game
