#pragma once
// The main menu's energy and coin labels, for the panels that change those counts (the shops,
// the reward games, the lucky bag). The main menu opens those panels, so they sit below it and
// reach it by its panel name through this interface, which MainPanel implements.
namespace engine {
class World;
}

namespace game {

class CounterPanel {
public:
    virtual void ChangeCoins() = 0;
    virtual void ChangeBrawn() = 0;

protected:
    ~CounterPanel() = default;
};

namespace MenuCounters {

// The main menu's panel (made hidden when it is not open) shows the stored count again.
void ChangeBrawn(engine::World& world);
void ChangeCoins(engine::World& world);

}  // namespace MenuCounters

}  // namespace game
