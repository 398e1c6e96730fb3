/*
 * Prepares the player's progress when the menu opens, then refreshes the two counters every frame.
 */
#include "MenuStandIn.h"

#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Time.h"
#include "progress/BrawnManager.h"

namespace content {

void MenuStandIn::OnCreate() { game::BrawnManager::Instance().InitFirstRun(); }

void MenuStandIn::OnStart() {
    engine::Time::SetTimeScale(1.0f);
    // The lambda captures nothing, so the delayed request does not depend on this component's
    // state.
    Invoke([] { game::ClientIdeSystem::Request(game::ClientIde::ReqOperate, "1"); }, 0.5f);
}

void MenuStandIn::Update() {
    game::BrawnManager& progress = game::BrawnManager::Instance();
    game::RefillResult refill = progress.CheckRefill();
    // An unset label is skipped. With 3 energy, below the maximum, and 4 minutes 30 seconds left,
    // the text reads "3  +4:30"; at the maximum it is the number alone.
    if (engine::TextLabel* energy = energyText.Get()) {
        energy->text = std::to_string(progress.Brawns());
        if (progress.Brawns() < progress.BrawnsMax) {
            energy->text += "  +" + std::to_string(refill.minutes) + ":" + std::to_string(refill.seconds);
        }
    }
    if (engine::TextLabel* coins = coinText.Get()) coins->text = std::to_string(progress.Coins());
}

}  // namespace content
