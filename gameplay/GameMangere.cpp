/*
 * Runs one played level from start to result, with its state in a few flags. CompleteTask raises
 * TaskComplete, LevelDone keeps a win from being found twice, and GamePause is what Paused()
 * reports. Update tests the level's rule until LevelDone is set, and a met rule leads to LevelWin,
 * either at once or after a wait. LevelWin freezes play, saves the progress and fills the win
 * panel. Pausing and leaving the level move the pause flag, the muted sound and the GameFreeze
 * holds together.
 */
#include "GameMangere.h"

#include "BestRun.h"
#include "SiteTarget.h"
#include "Timer.h"

#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "bridge/AdShow.h"
#include "machines/DumperToolWorking.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UiTweens.h"
#include "platform/vehicle/VehicleSettings.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"
#include "ui/hud/MsgPanel.h"
#include "audio/LanguageManager.h"

namespace game {

namespace {

void SetMuted(const engine::Ref<engine::SoundSource>& source, bool muted) {
    if (engine::SoundSource* s = source.Get()) s->mute = muted;
}

// Goes by the tag alone, so a debris level in which nothing is found with it is won on the first
// Update.
bool NoDebrisLeft(const engine::World& world) { return world.FindWithTag("Destructible") == nullptr; }

}  // namespace

void GameMangere::OnCreate() {
    // Only the sets named in a case are touched; the others keep the state the scene gave them.
    // Levels 2 and 7 start without ButtonControl, and LevelMangere::Dumper_Truck_Spwn switches it
    // on in level 7 when the dumper truck arrives.
    switch (PlayLevel(world())) {
        case 1: case 3: case 6: case 9:
            engine::SetActive(BulldozerTool, true);
            engine::SetActive(ButtonControl, true);
            break;
        case 2: case 7:
            engine::SetActive(ExxcavatorAllTools, true);
            engine::SetActive(ButtonControl, false);
            break;
        case 4:
            engine::SetActive(ForkLifterTool, true);
            engine::SetActive(ButtonControl, true);
            break;
        default:  // 5, 8, 10
            engine::SetActive(ButtonControl, true);
            break;
    }
    GamePause = false;
}

void GameMangere::OnStart() {
    // Until this runs, a lookup through instance or current does not find this manager, so callers
    // must be ready for null.
    instance.Set(world(), this);
    current.Set(world(), this);
    InDriveMode = true;
    LevelDone = false;
    TaskComplete = false;
    if (engine::TextLabel* label = LevelNumbe.Get()) label->text = std::to_string(PlayLevel(world()));
    ShowCoins();
    ClickSound = GetComponent<engine::SoundSource>();
}

void GameMangere::Update() {
    ShowCoins();
    // Without this test a met rule would start a new SomeWait on each frame of the wait, and
    // LevelWin would run again for each of them.
    if (!LevelDone) LevelComplete();
}

// The player's coin balance, kept up as a reward over the level adds to it (the key the caption
// once read, "GameCash", was never written, so every player read 0).
void GameMangere::ShowCoins() {
    // Called every frame, so the label is written only when the number differs from what it shows.
    engine::TextLabel* label = GameCoins.Get();
    std::string coins = std::to_string(world().Part<BrawnManager>().Coins());
    if (label && label->text != coins) label->text = coins;
}

// Levels 1, 2, 6 and 9 end when the debris is gone, the other levels up to 10 when TaskComplete is
// raised. Levels 1, 2, 4, 7 and 9 then wait before the win; 3, 5, 6, 8 and 10 win at once, and of
// these 3, 5 and 8 also ask for a rating. A new level needs a case here, or it cannot be won.
void GameMangere::LevelComplete() {
    switch (PlayLevel(world())) {
        case 1:
        case 2:
            if (NoDebrisLeft(world())) {
                LevelDone = true;
                StartSomeWait();
            }
            break;
        case 3:
        case 5:
            if (TaskComplete) {
                LevelDone = true;
                LevelWin();
                RateUs();
            }
            break;
        case 4:
        case 7:
            if (TaskComplete) {
                StartSomeWait();
                LevelDone = true;
            }
            break;
        case 6:
            if (NoDebrisLeft(world())) {
                LevelDone = true;
                LevelWin();
            }
            break;
        case 8:
            if (TaskComplete) {
                LevelWin();
                LevelDone = true;
                RateUs();
            }
            break;
        case 9:
            if (NoDebrisLeft(world())) {
                StartSomeWait();
                LevelDone = true;
            }
            break;
        case 10:
            if (TaskComplete) {
                LevelDone = true;
                LevelWin();
            }
            break;
        default:
            break;
    }
}

void GameMangere::StartSomeWait() { StartSequence(SomeWait()); }

// LevelDone is set in the frame that starts this, so the level's rule is not tested again during
// the five seconds.
engine::Task GameMangere::SomeWait() {
    co_await engine::WaitSeconds(5.0f);
    LevelWin();
}

// Play and the clock are stopped before anything is saved or shown. LevelDone is set here too, so
// the win also holds when this is called from outside LevelComplete.
void GameMangere::LevelWin() {
    world().Part<GameFreeze>().Hold(GameFreeze::Reason::Result);
    if (Timer* clock = Timer::instance.In(world())) clock->Stop();
    GamePause = true;
    LevelDone = true;
    SetMuted(GamePlaySoung, true);

    // The best time, the win panel's unlock and the older menu's counter in one transaction.
    BestRun* run = BestRun::instance.In(world());
    auto& store = world().Part<engine::Store>().Current();
    const auto written = store.Transaction([&] {
        if (run) run->Won();
        world().Part<UIManager>().ShowPanel<WinPanel>();
        int level = PlayLevel(world());
        int unlocked = store.GetInt(ProgressKeys::UnLockLevel);
        // A win moves the counter up by one at most, and only if it is behind the level: with 3
        // stored, winning level 4 stores 4, while winning level 3 again changes nothing.
        if (unlocked < level) {
            store.SetInt(ProgressKeys::UnLockLevel, unlocked + 1);
            // The counter stops at 9: winning level 10 with 9 stored writes 10 and then puts 9
            // back, within the same transaction.
            if (store.GetInt(ProgressKeys::UnLockLevel) == 10) store.SetInt(ProgressKeys::UnLockLevel, 9);
        }
    });
    world().Part<BrawnManager>().ReadAll();
    if (!written) {
        TellCouldNotSave(world());
        // A best time that did not reach the store must not be announced as a new one; the run's
        // time itself is still shown below.
        if (run) run->newBest = false;
    }
    // The panel was opened inside the transaction but gets its time only now, when it is known
    // whether the save succeeded. A run without a wonIn value leaves the panel without one.
    if (WinPanel* panel = world().Part<UIManager>().GetPanel<WinPanel>(); panel && run && run->wonIn) {
        panel->ShowRunTime(*run->wonIn, run->newBest);
    }
}

void GameMangere::TimeUp() { world().Part<UIManager>().ShowPanel<LostPanel>(); }

void GameMangere::ShowFill_Fule() {
    UIManager& ui = world().Part<UIManager>();
    ui.ShowPanel<MsgPanel>();
    if (MsgPanel* msg = ui.GetPanel<MsgPanel>()) {
        msg->peopleWalkBoolChaneg();
        if (engine::TextLabel* text = msg->message.Get()) {
            text->text = world().Part<LanguageChoice>().mLanguage == Language::Chinese ? "没有柴油了" : "There's no diesel left";
        }
    }
    // Only the flag is raised, with no GameFreeze hold as in Pause_function. WorkingManOn leaves
    // it raised, so the pause lasts through the worker's walk until WorkingManOff clears it.
    GamePause = true;
}

void GameMangere::RateUs() {
    if (world().Part<engine::Store>().Current().GetInt(ProgressKeys::Rateme) == 1) return;
    engine::SetActive(RateUsPanel, true);
    // It fades in with the win panel rather than standing over it while the panel still grows.
    engine::SceneObject* prompt = RateUsPanel.Get();
    if (auto* group = prompt ? prompt->GetComponent<engine::TransparencyGroup>() : nullptr) {
        group->alpha = 0.0f;
        // LevelWin has already frozen the game by now, so the fade has to run on real time to move
        // at all.
        engine::UiTweens::Fade(*group, 1.0f, 0.3f).SetRealTime();
    }
}

void GameMangere::WorkingManOn() {
    engine::SetActive(WorkerJoyStick, true);
    engine::SetActive(WorkerCam, true);
    engine::SetActive(ExcavatorInDriveMode, false);
    engine::SetActive(ExxcavatorTools, false);
    engine::SetActive(RccCam, false);
    engine::SetActive(Worker, true);
}

void GameMangere::WorkingManOff() {
    engine::SetActive(WorkerJoyStick, false);
    engine::SetActive(ExcavatorInDriveMode, true);
    engine::SetActive(ExxcavatorTools, false);
    engine::SetActive(RccCam, true);
    engine::SetActive(Worker, false);
    engine::SetActive(WorkerCam, false);
    GamePause = false;
}

// The flag flips first and both sets follow it, so one is on and the other off: from driving,
// InDriveMode becomes false, the drive controls go and the tools appear.
void GameMangere::ExxcavatorControlChange() {
    AdShow::AdInGame(world());
    InDriveMode = !InDriveMode;
    engine::SetActive(ExcavatorInDriveMode, InDriveMode);
    engine::SetActive(ExxcavatorTools, !InDriveMode);
}

void GameMangere::Click() {
    if (engine::SoundSource* click = ClickSound.Get()) click->Play();
}

void GameMangere::Pause_function() {
    Click();
    GamePause = true;
    SetMuted(GamePlaySoung, true);
    engine::SetActive(PausePanel, true);
    world().Part<GameFreeze>().Hold(GameFreeze::Reason::Pause);
}

void GameMangere::Resume_function() {
    Click();
    SetMuted(GamePlaySoung, false);
    GamePause = false;
    engine::SetActive(PausePanel, false);
    // Gives up the pause's own hold only; one taken for Result by LevelWin is a separate reason.
    world().Part<GameFreeze>().Release(GameFreeze::Reason::Pause);
}

void GameMangere::RePlay_function() {
    Click();
    SetMuted(GamePlaySoung, false);
    GamePause = false;
    world().Part<engine::Scenes>().LoadAsync("gameplay");
    // Drops the win's hold as well as the pause's, since this can be reached from either and the
    // new scene must not start frozen.
    world().Part<GameFreeze>().ReleaseAll();
}

void GameMangere::MainMenu_function() {
    Click();
    SetMuted(GamePlaySoung, false);
    GamePause = false;
    world().Part<engine::Scenes>().LoadAsync("Mainmenu");
    world().Part<GameFreeze>().ReleaseAll();
}

// The way to the next level leads through the menu scene; no level is chosen here.
void GameMangere::NextLevel_function() { MainMenu_function(); }

// The names are compared exactly, so the buttons must pass these spellings, "LftRigjtBtns"
// included. An unknown name changes no setting but still clicks.
void GameMangere::Button(const std::string& My_Control) {
    if (My_Control == "steering") {
        world().Part<engine::VehicleSettings>().SetSteering(engine::SteeringInput::SteeringWheel);
    } else if (My_Control == "tilt") {
        world().Part<engine::VehicleSettings>().SetSteering(engine::SteeringInput::Tilt);
    } else if (My_Control == "LftRigjtBtns") {
        world().Part<engine::VehicleSettings>().SetSteering(engine::SteeringInput::Buttons);
    }
    Click();
}

void GameMangere::DumperControlUp(bool name) {
    if (DumperToolWorking* bed = DumperToolWorking::instance.In(world())) bed->Up = name;
}

void GameMangere::DumperControldwon(bool name) {
    if (DumperToolWorking* bed = DumperToolWorking::instance.In(world())) bed->Dwon = name;
}

engine::SceneObject* GameMangere::ControlSet(Controls set) const {
    switch (set) {
        case Controls::ButtonControl: return ButtonControl.Get();
        case Controls::ExxcavatorAllTools: return ExxcavatorAllTools.Get();
        case Controls::ExcavatorInDriveMode: return ExcavatorInDriveMode.Get();
        case Controls::ExxcavatorTools: return ExxcavatorTools.Get();
        case Controls::DumperTool: return DumperTool.Get();
    }
    return nullptr;
}

engine::SceneObject* GameMangere::TaskTarget(const glm::vec3& from) const {
    SiteTarget* site = SiteTarget::instance.In(world());
    return site ? site->Target(from) : nullptr;
}

engine::Ref<Timer> GameMangere::Countdown() const { return GetComponent<Timer>(); }

// Levels count from 1 and the list from 0, so level 3 reads LevelTime[2]. A level past the end of
// the list, or a manager without a Timer, gives no value; level must be at least 1.
std::optional<int> GameMangere::CountdownMinutes(int level) const {
    Timer* clock = GetComponent<Timer>();
    if (!clock || level > static_cast<int>(clock->LevelTime.size())) return std::nullopt;
    return clock->LevelTime[static_cast<size_t>(level - 1)];
}

// Points at the Timer's own string, so the caller sees its later changes but must not keep the
// pointer longer than the Timer lives.
const std::string* GameMangere::CountdownText() const {
    Timer* clock = GetComponent<Timer>();
    return clock ? &clock->TimeNum : nullptr;
}

}  // namespace game
