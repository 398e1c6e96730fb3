#pragma once
// The older menu of the menu scene: its pages (main, exit, level list, objective, loading) and
// splash, ten level buttons over two pages, and the operations its buttons are still bound to.
// It lies under the main menu panel; the level select looks it up by the name "MainMenu".
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/ui/TextLabel.h"

namespace game {

class MainMenuMangere : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Main_Menu;
    engine::Ref<engine::SceneObject> Exit_Menu;
    engine::Ref<engine::SceneObject> Level_Menu;
    engine::Ref<engine::SceneObject> Objective_Menu;
    engine::Ref<engine::SceneObject> Loading_Menu;
    engine::Ref<engine::SceneObject> Splsh;
    engine::Ref<engine::SceneObject> LevelsButton;  // child i: level i + 1
    engine::Ref<engine::SceneObject> NextButton;
    engine::Ref<engine::SceneObject> PreviButton;
    engine::Ref<engine::TextLabel> ObjectiveShow;
    std::vector<std::string> ObjectiveText;  // entry n - 1 for level n
    engine::Ref<engine::SoundSource> ClickSound;

    void OnStart() override;

    void MainMenu_Function(engine::SceneObject* page);
    void ExitButton_Function(engine::SceneObject* page);
    void ExitMenu_Function(const std::string& Name);
    void MoreRate_Function(const std::string& Name);
    void LevelNumber_Function(int Number);
    void LevelBack_Function(engine::SceneObject* page);
    void LevelPlay_Function(engine::SceneObject* page);
    void Next();
    void Previous();
    void ObjectiveMenu_Function();
    void Privacy(const std::string& link);
    void SplshOff();

private:
    void Click();
    void ShowLevelButtons(int from, int to);
};

}  // namespace game
