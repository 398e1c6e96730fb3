#pragma once
// Whether the level's game time runs. It stands still while anything holds it (the pause panel,
// the settings opened over a level, a won level, a reward panel over the level) and runs again
// when the last lets go, so that one panel closing never starts the clock under another: the
// one place that sets the time scale for panels and results. A scene starting, or the game
// leaving a level, lets go of everything. A part of the world: each world's game has its own
// holds and sets its own world's time.
#include <set>

namespace engine {
class World;
}

namespace game {

class GameFreeze {
public:
    enum class Reason { Pause, Settings, Result, Reward };

    explicit GameFreeze(engine::World& world) : world_(world) {}

    void Hold(Reason reason);
    void Release(Reason reason);
    bool Held(Reason reason) const;
    void ReleaseAll();

private:
    void Apply() const;
    engine::World& world_;
    std::set<Reason> holds_;
};

}  // namespace game
