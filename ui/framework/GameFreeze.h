#pragma once
// Whether the level's game time runs. It stands still while anything holds it (the pause panel,
// the settings opened over a level, a won level, a reward panel over the level) and runs again
// when the last lets go, so that one panel closing never starts the clock under another: the
// one place that sets the time scale for panels and results. A scene starting, or the game
// leaving a level, lets go of everything.
namespace game {

class GameFreeze {
public:
    enum class Reason { Pause, Settings, Result, Reward };

    static void Hold(Reason reason);
    static void Release(Reason reason);
    static bool Held(Reason reason);
    static void ReleaseAll();
};

}  // namespace game
