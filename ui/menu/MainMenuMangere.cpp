/*
 * Runs the older menu by switching page objects on and off, with a click sound after most
 * operations. OnStart opens the level buttons from the stored count and then picks the first page:
 * the level list when a one-time flag is set, otherwise the splash. From there a button passes the
 * page to open, and the method closes the page it belongs to. LevelNumber_Function stores the
 * chosen level before ObjectiveMenu_Function loads the gameplay scene.
 */
#include "MainMenuMangere.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"
#include "platform/core/World.h"

namespace game {

namespace {

// Null for an unset parent or a missing child; the SetActive below accepts that null, so the two
// can be chained.
engine::SceneObject* Child(const engine::Ref<engine::SceneObject>& parent, int i) {
    engine::SceneObject* p = parent.Get();
    engine::Transform* child = p ? p->transform().GetChild(i) : nullptr;
    return child ? &child->sceneObject() : nullptr;
}

int ChildCount(const engine::Ref<engine::SceneObject>& parent) {
    engine::SceneObject* p = parent.Get();
    return p ? static_cast<int>(p->transform().ChildCount()) : 0;
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Only opens level buttons; the ones past the stored count keep the state the scene gave them.
void MainMenuMangere::OnStart() {
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    // Buttons 0 to U: U itself is playable too. A stored count past the buttons stops at them.
    const int unlocked = store.GetInt(std::string(ProgressKeys::UnLockLevel));
    for (int i = 0; i <= unlocked && i < ChildCount(LevelsButton); ++i) {
        if (engine::SceneObject* b = Child(LevelsButton, i)) {
            if (auto* button = b->GetComponent<engine::Button>()) button->interactable = true;
        }
    }
    const std::string key(ProgressKeys::NextLevelcompelet);
    // The flag works once: it is set back to "false" and flushed here, so the next start shows the
    // splash again unless something sets it anew.
    if (store.GetString(key) == "true") {
        engine::SetActive(Level_Menu, true);
        engine::SetActive(Main_Menu, false);
        engine::SetActive(Splsh, false);
        store.SetString(key, "false");
        store.Flush();
    } else {
        engine::SetActive(Splsh, true);
        // The splash takes itself away after a delay of 1.5, with no input needed.
        Invoke([this] { SplshOff(); }, 1.5f);
    }
    // A sound source assigned in the scene wins; otherwise the one on this object is used, and
    // with neither, Click stays silent.
    if (!ClickSound) ClickSound = GetComponent<engine::SoundSource>();
}

void MainMenuMangere::SplshOff() { engine::SetActive(Splsh, false); }

void MainMenuMangere::Click() {
    if (engine::SoundSource* sound = ClickSound.Get()) sound->Play();
}

// The new page is shown before the main one is hidden. A null page is skipped, yet the main page
// still closes.
void MainMenuMangere::MainMenu_Function(engine::SceneObject* page) {
    SetActive(page, true);
    engine::SetActive(Main_Menu, false);
    Click();
}

void MainMenuMangere::ExitButton_Function(engine::SceneObject* page) { MainMenu_Function(page); }

// Any name other than "yes" or "no" changes no page and only clicks.
void MainMenuMangere::ExitMenu_Function(const std::string& Name) {
    if (Name == "yes") {
        world().application().Quit();
    } else if (Name == "no") {
        engine::SetActive(Main_Menu, true);
        engine::SetActive(Exit_Menu, false);
    }
    Click();
}

void MainMenuMangere::MoreRate_Function(const std::string&) { Click(); }

// The level is stored even when it has no objective text; the label then keeps its old text and an
// error is logged. Level 3 reads entry 2.
void MainMenuMangere::LevelNumber_Function(int Number) {
    SetPlayLevel(world(), Number);
    if (engine::TextLabel* show = ObjectiveShow.Get()) {
        if (Number >= 1 && Number <= static_cast<int>(ObjectiveText.size())) {
            show->text = ObjectiveText[static_cast<size_t>(Number - 1)];
        } else {
            engine::Log::Error("the older menu has no objective text for level " + std::to_string(Number));
        }
    }
    Click();
}

void MainMenuMangere::LevelBack_Function(engine::SceneObject* page) {
    SetActive(page, true);
    engine::SetActive(Level_Menu, false);
    Click();
}

void MainMenuMangere::LevelPlay_Function(engine::SceneObject* page) { LevelBack_Function(page); }

// Both ends are included, and every button outside the range is hidden: 5 to 9 leaves levels 6 to
// 10 on screen.
void MainMenuMangere::ShowLevelButtons(int from, int to) {
    for (int i = 0; i < ChildCount(LevelsButton); ++i) SetActive(Child(LevelsButton, i), i >= from && i <= to);
}

// The two arrows swap places, so just one of them shows after a flip.
void MainMenuMangere::Next() {
    engine::SetActive(NextButton, false);
    engine::SetActive(PreviButton, true);
    ShowLevelButtons(5, 9);
    Click();
}

void MainMenuMangere::Previous() {
    engine::SetActive(NextButton, true);
    engine::SetActive(PreviButton, false);
    ShowLevelButtons(0, 4);
    Click();
}

// The loading page goes up before the asynchronous load starts, so it covers the wait.
void MainMenuMangere::ObjectiveMenu_Function() {
    Click();
    engine::SetActive(Objective_Menu, false);
    engine::SetActive(Loading_Menu, true);
    world().Part<engine::Scenes>().LoadAsync("gameplay");
}

void MainMenuMangere::Privacy(const std::string& link) { world().application().OpenURL(link); }

}  // namespace game
