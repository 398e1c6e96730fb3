#include "MenuCounters.h"

#include "UIManager.h"

namespace game::MenuCounters {

namespace {

CounterPanel* MainMenu() { return dynamic_cast<CounterPanel*>(UIManager::Instance().GetPanel("MainPanel")); }

}  // namespace

void ChangeBrawn() {
    if (CounterPanel* menu = MainMenu()) menu->ChangeBrawn();
}

void ChangeCoins() {
    if (CounterPanel* menu = MainMenu()) menu->ChangeCoins();
}

}  // namespace game::MenuCounters
