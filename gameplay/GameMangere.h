#pragma once
// The manager of one played level: shows the level's control sets, tests the level's
// completion rule every frame, runs the win, pause and navigation, and the steering setting.
#include <string>

#include "machines/LevelFlow.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/PerWorld.h"
#include "platform/ui/TextLabel.h"

namespace game {

class GameMangere : public LevelFlow {
public:
    static constexpr engine::PerWorld<GameMangere> instance{};

    engine::Ref<engine::SceneObject> ExxcavatorAllTools;
    engine::Ref<engine::SceneObject> BulldozerTool;
    engine::Ref<engine::SceneObject> ButtonControl;
    engine::Ref<engine::SceneObject> ForkLifterTool;
    engine::Ref<engine::SceneObject> DumperTool;
    engine::Ref<engine::SceneObject> ExcavatorInDriveMode;
    engine::Ref<engine::SceneObject> ExxcavatorTools;
    engine::Ref<engine::SceneObject> Worker;
    engine::Ref<engine::SceneObject> WorkerJoyStick;
    engine::Ref<engine::SceneObject> RccCam;
    engine::Ref<engine::SceneObject> WorkerCam;
    engine::Ref<engine::SceneObject> PausePanel;
    engine::Ref<engine::SceneObject> RateUsPanel;
    engine::Ref<engine::TextLabel> LevelNumbe;
    engine::Ref<engine::TextLabel> GameCoins;
    engine::Ref<engine::SoundSource> GamePlaySoung;
    bool InDriveMode = true;
    bool LevelDone = false;
    bool TaskComplete = false;
    bool GamePause = false;
    engine::Ref<engine::SoundSource> ClickSound;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void ShowCoins();

    void LevelComplete();
    void LevelWin();
    void TimeUp();
    // The excavator's tank ran dry: the message whose OK sends the worker for fuel.
    void ShowFill_Fule() override;
    void WorkingManOn() override;
    void WorkingManOff() override;
    void ExxcavatorControlChange() override;
    void Pause_function();
    void Resume_function();
    void RePlay_function();
    void MainMenu_function();
    void NextLevel_function();
    void Button(const std::string& My_Control);
    // The dumper bed's hold buttons: true while held.
    void DumperControlUp(bool name) override;
    void DumperControldwon(bool name) override;

    bool Paused() const override { return GamePause; }
    bool DriveMode() const override { return InDriveMode; }
    bool Done() const override { return LevelDone; }
    void CompleteTask() override { TaskComplete = true; }
    engine::SceneObject* ControlSet(Controls set) const override;
    engine::SceneObject* TaskTarget(const glm::vec3& from) const override;
    engine::Ref<GameMangere> Manager() override { return this; }
    engine::Ref<Timer> Countdown() const override;
    std::optional<int> CountdownMinutes(int level) const override;
    const std::string* CountdownText() const override;

private:
    engine::Task SomeWait();
    void StartSomeWait();
    void RateUs();
    void Click();
};

}  // namespace game
