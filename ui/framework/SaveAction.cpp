/*
 * Runs a change as a store transaction and reports its outcome through two callbacks. SaveAction
 * takes the transaction's number and asks for its saving state: a settled one goes straight to
 * Settled, a pending one to the WhenSaved sequence, which ends in Settled as well. Without a
 * number SaveAction returns false and neither callback runs.
 */
#include "SaveAction.h"

#include "PanelHost.h"
#include "platform/core/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"

namespace game {

namespace {

void Settled(engine::World& world, engine::Saving saving, const std::function<void()>& whenSaved,
             const std::function<void()>& whenLost) {
    if (saving == engine::Saving::Saved) {
        if (whenSaved) whenSaved();
        return;
    }
    TellCouldNotSave(world);
    if (whenLost) whenLost();
}

// The callbacks are taken by value so that they live on in the coroutine's frame after SaveAction
// has returned.
engine::Task WhenSaved(engine::World& world, std::uint64_t number, std::function<void()> whenSaved,
                       std::function<void()> whenLost) {
    auto settled = [&world, number] { return world.Part<engine::Store>().Current().SavingOf(number) != engine::Saving::Pending; };
    co_await engine::WaitUntil(settled);
    Settled(world, world.Part<engine::Store>().Current().SavingOf(number), whenSaved, whenLost);
}

}  // namespace

void TellCouldNotSave(engine::World& world) {
    if (const auto& alert = world.Part<PanelHost>().alert) {
        alert(world, "保存失败!", "Could not save!");
    } else {
        engine::Log::Warning("Could not save! (no message box to say so)");
    }
}

bool SaveAction(engine::World& world, engine::Component* owner, const std::function<void()>& changes,
                std::function<void()> whenSaved, std::function<void()> whenLost) {
    const auto number = world.Part<engine::Store>().Current().Transaction(changes);
    // Comes before the result is looked at, so it runs after a failed transaction too, and ahead
    // of either callback.
    world.Part<BrawnManager>().ReadAll();
    if (!number) {
        TellCouldNotSave(world);
        return false;
    }
    const engine::Saving saving = world.Part<engine::Store>().Current().SavingOf(*number);
    if (saving != engine::Saving::Pending) {
        Settled(world, saving, whenSaved, whenLost);
        return true;
    }
    if (!owner) {
        if (const auto& keeper = world.Part<PanelHost>().keeper) owner = keeper(world);
    }
    // With neither an owner nor a keeper no callback runs, yet true comes back.
    if (owner) owner->StartSequence(WhenSaved(world, *number, std::move(whenSaved), std::move(whenLost)));
    return true;
}

}  // namespace game
