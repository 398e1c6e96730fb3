#pragma once
// Where the reward games reach the other panels: the reward notice, the coin panel and the
// message panel (the main menu's counters: ui/framework/MenuCounters.h). One place, so each
// game reads as its rules and the panel classes it touches are listed once.
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace game::MenuLinks {

// The reward notice with the icon of the type and the count; cellBack runs when it is closed.
void ShowTips(engine::World& world, int type, int count, std::function<void()> cellBack);
void ShowCoinsPanel(engine::World& world);
// The message panel with the text of the current language.
void ShowMessage(engine::World& world, const std::string& chinese, const std::string& english);

}  // namespace game::MenuLinks
