#include "Timer.h"

#include "GameMangere.h"
#include "progress/PlayLevel.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"

namespace game {

void Timer::OnStart() {
    instance.Set(world(), this);
    int level = PlayLevel(world());
    if (level <= static_cast<int>(LevelTime.size())) {
        tempTime = LevelTime[static_cast<size_t>(level - 1)];
    } else {
        engine::Log::Error("no time limit for level " + std::to_string(level) + "; counting 0 minutes");
        tempTime = 0;
    }
    one_Time = true;
    sec = 30.0f;
    started_ = false;
}

// The frame the clock starts in belongs to the scene's loading: it shows the full limit
// ("03 : 30") and counts from the next frame, so the countdown keeps its length.
void Timer::Update() {
    Step(started_ && !stopped_ ? world().time().DeltaTime() : 0.0f);
    started_ = true;
}

void Timer::Step(float deltaTime) {
    if (tempTime <= 0 && static_cast<int>(sec) <= 0) return;
    sec -= deltaTime;
    if (tempTime == 0 && static_cast<int>(sec) == 0 && one_Time) {
        one_Time = false;
        if (GameMangere* manager = GameMangere::instance.In(world())) manager->TimeUp();
    }
    if (static_cast<int>(sec) == 0 && tempTime >= 1) {
        tempTime -= 1;
        sec = 59.0f;
    }
    int whole = static_cast<int>(sec);
    TimeNum = "0" + std::to_string(tempTime) + (whole > 9 ? " : " : " : 0") + std::to_string(whole);
    if (engine::SceneObject* text = TimerText.Get()) {
        if (auto* label = text->GetComponent<engine::TextLabel>()) label->text = TimeNum;
    }
}

}  // namespace game
