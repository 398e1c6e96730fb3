/*
 * Passes count changes on to the panel named "MainPanel"; the call does nothing when that panel
 * cannot be had or is no CounterPanel.
 */
#include "MenuCounters.h"

#include "UIManager.h"

namespace game::MenuCounters {

namespace {

CounterPanel* MainMenu(engine::World& world) {
    return dynamic_cast<CounterPanel*>(world.Part<UIManager>().GetPanel("MainPanel"));
}

}  // namespace

void ChangeBrawn(engine::World& world) {
    if (CounterPanel* menu = MainMenu(world)) menu->ChangeBrawn();
}

void ChangeCoins(engine::World& world) {
    if (CounterPanel* menu = MainMenu(world)) menu->ChangeCoins();
}

}  // namespace game::MenuCounters
