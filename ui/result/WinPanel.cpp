/*
 * Records the win when shown and offers the next level, a replay or the menu. ShowPanel raises the
 * unlocked count if the level just won was the furthest one open; Next relies on the same
 * tempLevelId to find the level to start. ShowRunTime is called from outside to fill in the time.
 */
#include "WinPanel.h"

#include "LevelTravel.h"
#include "SiteCompletePanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/PlayLevel.h"
#include "platform/core/Scenes.h"
#include "progress/BestTimes.h"
#include "progress/BrawnManager.h"
#include "audio/LanguageManager.h"
#include "ui/framework/UIManager.h"
#include "platform/core/World.h"

namespace game {

void WinPanel::Init() {
    if (nextBtn) nextBtn->onClick.AddListener([this] { Next(); BKMusic::Click(world()); });
    if (restartBtn) restartBtn->onClick.AddListener([this] { Restart(); BKMusic::Click(world()); });
    if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); BKMusic::Click(world()); });
}

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (BKMusic* music = BKMusic::instance.In(world())) music->PlaySound("Sounds/Win");
    BrawnManager& progress = world().Part<BrawnManager>();
    // A replay of an earlier level unlocks nothing: with Levels() at 3, winning level 3 calls
    // NextLevel and winning level 2 does not.
    if (progress.tempLevelId >= progress.Levels()) progress.NextLevel();
    AdShow::AdWin(world());
    ClientIdeSystem::Request(world(), ClientIde::ReqOperate, "3");
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame(world());
}

void WinPanel::Next() {
    BrawnManager& progress = world().Part<BrawnManager>();
    // After the last level the site is finished: its ending, and from there the menu.
    if (progress.tempLevelId >= kLevelCount) {
        world().Part<UIManager>().HidePanel<WinPanel>();
        world().Part<UIManager>().ShowPanel<SiteCompletePanel>();
        return;
    }
    // Taken before the save and captured by value, so the stored level and the one set in memory
    // below are the same number.
    const int next = progress.tempLevelId + 1;
    if (!SpendEnergyForLevel(world(), [&world = world(), next] { SetPlayLevel(world, next); })) return;
    // Moved on only after the spend was saved; when it was refused, tempLevelId still names the
    // level just won and Next can be pressed again.
    progress.tempLevelId = next;
    world().Part<engine::Scenes>().Load("LoadScene");
    AdShow::AdInGame(world());
}

void WinPanel::Restart() { RestartLevel(world()); }

void WinPanel::GoHome() { GoHomeFromLevel(world()); }

// Replaces the whole text before adding the record note, so a second call does not pile up notes.
void WinPanel::ShowRunTime(double seconds, bool newBest) {
    engine::TextLabel* label = runTime.Get();
    if (!label) return;
    const bool chinese = world().Part<LanguageChoice>().mLanguage == Language::Chinese;
    label->text = (chinese ? "用时 " : "Time ") + RunTimeText(seconds);
    if (newBest) label->text += chinese ? "   新纪录!" : "   New best!";
}

}  // namespace game
