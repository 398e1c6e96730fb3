#pragma once
// The level's manager as the machines and the in-level panels see it: its flags, the control
// sets it shows, the task's target, and what they tell it. GameMangere implements it; the
// level's flow builds on the machines and the panels, so they reach it through this.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class GameMangere;
class Timer;

class LevelFlow : public engine::Component {
public:
    // The manager of the level in play, set as it starts; empty in the menus.
    static constexpr engine::PerWorld<LevelFlow> current{};

    // The control sets the manager shows and hides (its fields of those names).
    enum class Controls { ButtonControl, ExxcavatorAllTools, ExcavatorInDriveMode, ExxcavatorTools, DumperTool };

    virtual bool Paused() const = 0;       // GamePause
    virtual bool DriveMode() const = 0;    // InDriveMode: the excavator drives, its arm rests
    virtual bool Done() const = 0;         // LevelDone: a result stands
    virtual void CompleteTask() = 0;       // TaskComplete := true
    virtual engine::SceneObject* ControlSet(Controls set) const = 0;
    // The site's target nearest to `from` (the wall, the truck or the zone); none when none.
    virtual engine::SceneObject* TaskTarget(const glm::vec3& from) const = 0;

    virtual void ShowFill_Fule() = 0;
    virtual void WorkingManOn() = 0;
    virtual void WorkingManOff() = 0;
    virtual void ExxcavatorControlChange() = 0;
    virtual void DumperControlUp(bool name) = 0;
    virtual void DumperControldwon(bool name) = 0;

    // The HUD keeps the manager and the countdown of its scene as fields of those types.
    virtual engine::Ref<GameMangere> Manager() = 0;
    virtual engine::Ref<Timer> Countdown() const = 0;
    // The countdown's whole minutes for the level; none without a countdown or an entry.
    virtual std::optional<int> CountdownMinutes(int level) const = 0;
    // The countdown as it shows ("04 : 59"); null without a countdown.
    virtual const std::string* CountdownText() const = 0;
};

}  // namespace game
