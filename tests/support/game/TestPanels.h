#pragma once
// Minimal panel templates for tests of the panels' behaviour (no art, no layout): the panel
// canvas, and the result and energy panels with their buttons named after the panel's fields.
// Also the sound player with the clips the panels play, so a test can tell which one played.
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace game {
class BKMusic;
}

namespace testing_support {

// A full-screen panel root carrying T, with a first child "Form" as its form.
template <class T>
T& PanelShell(engine::SceneObject& root);
// A clickable child named name.
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name);

// "UI/Canvas", "UI/WinPanel", "UI/LostPanel" and "UI/BrawnPanel".
void RegisterResultPanels(engine::World& world);

// The persistent sound player, with "Sounds/Button", "Sounds/Win" and "Sounds/Lost" known.
game::BKMusic& MakeSoundPlayer(engine::World& world);
// The one-shot sounds of the last second (each lives one second), oldest first.
std::vector<std::string> RecentSounds(engine::World& world);

// The one form every template's panel body hangs under.
engine::SceneObject& MakeForm(engine::SceneObject& root);

template <class T>
T& PanelShell(engine::SceneObject& root) {
    auto* panel = root.AddComponent<T>();
    engine::SceneObject& form = MakeForm(root);
    panel->formTransForm = &engine::UiRect::Of(form);
    return *panel;
}

}  // namespace testing_support
