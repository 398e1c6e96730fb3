/*
 * Draws one of six outcomes, lets the frozen game go on, then saves the energy and announces it.
 * It needs only the world, so it can run with no panel alive.
 */
#include "LuckyReward.h"

#include "MenuLinks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/SaveAction.h"

namespace game {

LuckyOutcome LuckyOutcomeOf(int k) {
    // The even outcomes name coins in their log lines; every outcome grants energy.
    static constexpr LuckyOutcome kOutcomes[] = {
        {"奖励100金币", 1, 1, 1}, {"奖励1体力", 1, 2, 1}, {"奖励200金币", 2, 1, 2},
        {"奖励2体力", 2, 2, 2},   {"奖励300金币", 3, 1, 3}, {"奖励3体力", 3, 2, 3},
    };
    if (k < 0 || k > 5) return {"", 0, 0, 0};
    return kOutcomes[k];
}

int GrantLuckyReward(engine::World& world) {
    int k = world.random().Range(0, 6);
    LuckyOutcome outcome = LuckyOutcomeOf(k);
    engine::Log::Info(outcome.log);
    // Released before the save and whatever its result, so a failed save cannot leave the game
    // frozen for this reason.
    world.Part<GameFreeze>().Release(GameFreeze::Reason::Reward);
    // The notice step copies outcome, because it must not depend on this function's locals.
    SaveAction(world, nullptr, [&] { world.Part<BrawnManager>().AddBrawns(outcome.energy); }, [&world, outcome] {
        MenuLinks::ShowTips(world, outcome.noticeType, outcome.noticeCount, [&world] {
            MenuCounters::ChangeBrawn(world);
            MenuCounters::ChangeCoins(world);
        });
    });
    return k;
}

}  // namespace game
