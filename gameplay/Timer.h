#pragma once
// The level countdown: minutes and seconds counting down on game time, shown as text, and
// one call of GameMangere::TimeUp when it reaches zero.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class Timer : public engine::Component {
public:
    static constexpr engine::PerWorld<Timer> instance{};

    engine::Ref<engine::SceneObject> TimerText;
    std::vector<int> LevelTime;  // whole minutes, entry L−1 for level L
    float sec = 30.0f;
    int tempTime = 0;
    bool one_Time = true;
    std::string TimeNum;

    void OnStart() override;
    void Update() override;

    // One countdown step of the given scaled time.
    void Step(float deltaTime);
    // A won level's clock stands from then on, even once a panel over the win lets time run
    // again (the energy panel, opened when Next or Restart finds no energy).
    void Stop() { stopped_ = true; }

private:
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace game
