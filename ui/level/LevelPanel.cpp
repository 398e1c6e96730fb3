/*
 * Keeps the level list in step with the unlocked count and turns a tap on a level into a started
 * run. Init first closes the buttons and then opens those that BrawnManager's count allows; the
 * unlock panel calls SetUnLockingStatus again once it has raised that count. A chosen level passes
 * through GetClickLevelID, which spends and saves first and only then hides the menus and loads
 * the scene. The paging methods just move pageIndex and let ShowPage switch the page objects.
 */
#include "LevelPanel.h"

#include "UnlockPanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "audio/LanguageManager.h"
#include "progress/BestTimes.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/BrawnPanel.h"

namespace game {

namespace {

// Null for an unset button as well as for a missing child, so callers need to test only the
// result.
engine::SceneObject* ChildOf(engine::SceneObject* button, int index) {
    engine::Transform* child = button ? button->transform().GetChild(index) : nullptr;
    return child ? &child->sceneObject() : nullptr;
}

void SetInteractable(engine::SceneObject* button, bool on) {
    if (!button) return;
    if (auto* control = button->GetComponent<engine::Button>()) control->interactable = on;
}

}  // namespace

void LevelPanel::Init() {
    if (engine::Button* close = CloseBtn.Get()) {
        close->onClick.AddListener([this] { world().Part<UIManager>().HidePanel<LevelPanel>(); });
    }
    LockLevels();
    SetUnLockingStatus();
    pageIndex = 0;
    if (engine::SceneObject* menu = world().Find("MainMenu")) MainMenu = menu->GetComponent<MainMenuMangere>();
}

// The times are written anew on each show, so a fresh record or a changed language appears the
// next time the list opens.
void LevelPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ShowBestTimes();
    AdShow::AdLevelChoose(world());
}

void LevelPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void LevelPanel::LockLevels() {
    for (auto& ref : levelButtons) {
        engine::SceneObject* button = ref.Get();
        SetInteractable(button, false);
        if (engine::SceneObject* mark = ChildOf(button, 1)) mark->SetActive(true);
    }
}

// Only opens buttons and never closes one, so it can run again after an unlock without LockLevels.
// With Levels() at 3 it opens entries 0 to 2, which are levels 1 to 3.
void LevelPanel::SetUnLockingStatus() {
    // Winning the last level counts one past the buttons there are.
    for (int i = 0; i < world().Part<BrawnManager>().Levels() && i < static_cast<int>(levelButtons.size()); ++i) {
        engine::SceneObject* button = levelButtons[static_cast<size_t>(i)].Get();
        SetInteractable(button, true);
        if (engine::SceneObject* lock = ChildOf(button, 0)) lock->SetActive(false);
    }
}

// With no energy the energy panel opens and nothing is spent or chosen.
void LevelPanel::GetClickLevelID(int levelID) {
    BrawnManager& progress = world().Part<BrawnManager>();
    if (progress.Brawns() < 1) {
        world().Part<UIManager>().ShowPanel<BrawnPanel>();
        return;
    }
    // The point spent and the level chosen together, or the level does not start.
    const bool written = SaveAction(world(), this, [&] {
        progress.SetBrawns(progress.Brawns() - 1);
        SetPlayLevel(world(), levelID);
    });
    // Nothing has been hidden yet at this point, so after a failed save the player is still on the
    // level list.
    if (!written) return;
    world().Part<UIManager>().HidePanel<MainPanel>();
    world().Part<UIManager>().HidePanel<LevelPanel>();
    // The win panel reads this number to decide whether a win unlocks a level and which one Next
    // starts.
    progress.tempLevelId = levelID;
    world().Part<engine::Scenes>().Load("LoadScene");
    BKMusic::Click(world());
}

void LevelPanel::ShowBestTimes() {
    const bool chinese = world().Part<LanguageChoice>().mLanguage == Language::Chinese;
    for (size_t i = 0; i < bestTimes.size(); ++i) {
        engine::TextLabel* label = bestTimes[i].Get();
        if (!label) continue;
        std::optional<double> best = BestTime(world(), static_cast<int>(i) + 1);
        // A level with no best time gets an empty text, which also clears whatever the label held
        // before.
        label->text = best ? (chinese ? "最佳 " : "Best ") + RunTimeText(*best) : "";
    }
}

void LevelPanel::UnLocked() { world().Part<UIManager>().ShowPanel<UnlockPanel>(); }

void LevelPanel::ShowPage() {
    for (size_t i = 0; i < pages.size(); ++i) engine::SetActive(pages[i], static_cast<int>(i) == pageIndex);
    AdShow::AdCom(world());
}

void LevelPanel::PageNext() {
    if (pages.empty()) return;
    // Wraps round: with three pages, index 2 goes to 0.
    pageIndex = pageIndex + 1 >= static_cast<int>(pages.size()) ? 0 : pageIndex + 1;
    ShowPage();
}

void LevelPanel::PagePrev() {
    if (pages.empty()) return;
    // Wraps the other way: with three pages, index 0 goes to 2.
    pageIndex = pageIndex - 1 < 0 ? static_cast<int>(pages.size()) - 1 : pageIndex - 1;
    ShowPage();
}

}  // namespace game
