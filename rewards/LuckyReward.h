#pragma once
// The prize at the end of the lucky-bag games: one of six outcomes granting 1, 2 or 3 energy
// points, announced by the reward notice. It runs when the video answers, after the game's
// panel has closed, so it uses nothing of the panel.
namespace engine {
class World;
}

namespace game {

struct LuckyOutcome {
    const char* log;
    int energy;
    int noticeType;
    int noticeCount;
};

// Outcome k of 0..5.
LuckyOutcome LuckyOutcomeOf(int k);
// Draws an outcome, grants it, lets the level's time go (the bag held it) and opens the notice, whose button
// refreshes the main menu's energy and coin labels. The outcome drawn.
int GrantLuckyReward(engine::World& world);

}  // namespace game
