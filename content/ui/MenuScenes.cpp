/*
 * Builds the start scene and the menu scene, each with a camera and an object carrying the scene's
 * own component. The menu scene also gets a canvas holding the older menu: one MainMenuMangere
 * component, the full-screen pages it switches between, and the buttons that call it. The pages
 * come first, because the component's fields and the click handlers both point at them. Handlers
 * reach the component and the pages through engine::Ref handles resolved at the moment of the
 * click.
 */
#include "Backdrops.h"
#include "MenuKit.h"
#include "MenuTemplates.h"
#include "audio/LanguageManager.h"
#include "content/site/TaskTexts.h"
#include "gameplay/MenuScene.h"
#include "gameplay/StartScene.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayLevel.h"
#include "ui/menu/MainMenuMangere.h"

namespace content {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

void SceneCamera(engine::World& world) {
    world.CreateObject("Main Camera").AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
}

// A page starts hidden, so something has to activate it before its contents can be seen or
// pressed.
engine::SceneObject& Page(const std::string& name, engine::Transform* parent) {
    engine::SceneObject& page = FullScreen(name, parent);
    AddPicture(page, glm::vec4(0.1f, 0.11f, 0.14f, 1));
    page.SetActive(false);
    return page;
}

// The older menu: pages the main menu panel covers, bound as they always were. Its splash
// shows for 1.5 s under the panel on every visit; its level list opens when "NextLevelcompelet"
// says so.
void BuildOlderMenu(engine::World& world, engine::Transform* canvas) {
    // Read once, while the scene is built: the task lines copied at the end keep this language
    // until the menu is built again.
    const bool chinese = world.Part<game::LanguageChoice>().mLanguage == game::Language::Chinese;
    engine::SceneObject& root = FullScreen("MainMenu", canvas);
    auto* menu = root.AddComponent<game::MainMenuMangere>();
    // Click handlers capture this handle instead of the raw pointer and test Get() first, so a
    // click that finds no menu does nothing.
    engine::Ref<game::MainMenuMangere> self(menu);
    auto* click = root.AddComponent<engine::SoundSource>();
    click->clip = engine::AudioClip::Load(click->world(), "Sounds/Button");
    engine::Transform* r = &root.transform();

    engine::SceneObject& mainMenu = Page("Main_Menu", r);
    engine::SceneObject& exitMenu = Page("Exit_Menu", r);
    engine::SceneObject& levelMenu = Page("Level_Menu", r);
    engine::SceneObject& objectiveMenu = Page("Objective_Menu", r);
    engine::SceneObject& loadingMenu = Page("Loading_Menu", r);
    Line("Loading", &loadingMenu.transform(), kCentre, {0, 0}, {600, 60}, "加载中...", "Loading...", 36);
    // Built without Page, so it is not hidden here as the five pages are. It is also the last
    // child added to the root, after the pages it has to cover.
    engine::SceneObject& splash = FullScreen("Splsh", r);
    AddPicture(splash, glm::vec4(1, 1, 1, 1)).sprite = Backdrop("UI/Splash", {0.10f, 0.14f, 0.24f}, true);
    menu->Main_Menu = &mainMenu;
    menu->Exit_Menu = &exitMenu;
    menu->Level_Menu = &levelMenu;
    menu->Objective_Menu = &objectiveMenu;
    menu->Loading_Menu = &loadingMenu;
    menu->Splsh = &splash;
    menu->ClickSound = click;

    // The pages are captured as handles too, and each is looked up when its button is pressed.
    engine::Ref<engine::SceneObject> levelPage(&levelMenu), exitPage(&exitMenu), mainPage(&mainMenu),
        objectivePage(&objectiveMenu);
    MakeButton("Play", &mainMenu.transform(), kCentre, {0, 60}, {300, 90}, "开始", "Play")
        .onClick.AddListener([self, levelPage] { if (auto* m = self.Get()) m->MainMenu_Function(levelPage.Get()); });
    MakeButton("Exit", &mainMenu.transform(), kCentre, {0, -60}, {300, 90}, "退出", "Exit")
        .onClick.AddListener([self, exitPage] { if (auto* m = self.Get()) m->ExitButton_Function(exitPage.Get()); });
    MakeButton("Yes", &exitMenu.transform(), kCentre, {-160, 0}, {240, 90}, "确定", "Yes")
        .onClick.AddListener([self] { if (auto* m = self.Get()) m->ExitMenu_Function("yes"); });
    engine::Button& no = MakeButton("No", &exitMenu.transform(), kCentre, {160, 0}, {240, 90}, "取消", "No");
    no.onClick.AddListener([self] { if (auto* m = self.Get()) m->ExitMenu_Function("no"); });
    // On the exit page the back key stands for "No", so pressing it answers the question without
    // quitting.
    no.backKey = true;

    // The level buttons get a parent of their own, apart from the arrows and Back, so its children
    // are the level buttons alone, in level order.
    engine::SceneObject& levels = FullScreen("LevelsButton", &levelMenu.transform());
    menu->LevelsButton = &levels;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        // Places repeat every five levels: level 1 gets column 0 at x = -320, level 5 column 4 at
        // x = 320, and level 6 column 0 again. Levels 1 and 6 therefore share a spot, and only one
        // group of five may be active at a time.
        const int column = (level - 1) % 5;
        engine::Button& button =
            MakeButton("OldLevel" + std::to_string(level), &levels.transform(), kCentre,
                       {-320.0f + 160.0f * static_cast<float>(column), 0}, {140, 140}, std::to_string(level),
                       std::to_string(level));
        // Each level starts out not clickable; nothing in this builder turns it on.
        button.interactable = false;
        button.onClick.AddListener([self, objectivePage, level] {
            if (auto* m = self.Get()) {
                // The menu is told the level number before it is asked to play, while the
                // objective page is passed along with the second call.
                m->LevelNumber_Function(level);
                m->LevelPlay_Function(objectivePage.Get());
            }
        });
        // Shows the first group of five, which matches the hidden "previous" arrow below.
        button.sceneObject().SetActive(level <= 5);
    }
    engine::Button& next = MakeButton("NextButton", &levelMenu.transform(), {1, 0.5f}, {-80, 0}, {100, 100}, ">", ">");
    next.onClick.AddListener([self] { if (auto* m = self.Get()) m->Next(); });
    engine::Button& previous = MakeButton("PreviButton", &levelMenu.transform(), {0, 0.5f}, {80, 0}, {100, 100}, "<", "<");
    previous.onClick.AddListener([self] { if (auto* m = self.Get()) m->Previous(); });
    previous.sceneObject().SetActive(false);
    menu->NextButton = &next.sceneObject();
    menu->PreviButton = &previous.sceneObject();
    engine::Button& back = MakeButton("Back", &levelMenu.transform(), {0.5f, 0}, {0, 80}, {220, 80}, "返回", "Back");
    back.onClick.AddListener([self, mainPage] { if (auto* m = self.Get()) m->LevelBack_Function(mainPage.Get()); });
    back.backKey = true;

    engine::SceneObject& objective = UiObject("ObjectiveShow", &objectiveMenu.transform(), kCentre, {0, 80}, {900, 120});
    // The label gets no text here. The lines go to ObjectiveText in level order, so entry 0
    // belongs to level 1.
    menu->ObjectiveShow = &AddLabel(objective, 36);
    MakeButton("Go", &objectiveMenu.transform(), kCentre, {0, -80}, {260, 90}, "出发", "Go")
        .onClick.AddListener([self] { if (auto* m = self.Get()) m->ObjectiveMenu_Function(); });
    // The same task lines the levels show at their start.
    for (const TaskText& task : TaskTexts::LoadDefault(world).levels) menu->ObjectiveText.push_back(chinese ? task.zh : task.en);
}

// The canvas scale weighs screen width and height equally. UiRect::Of is called for its effect on
// the root, as its result is not used.
engine::SceneObject& SceneCanvas(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    engine::UiRect::Of(root);
    return root;
}

}  // namespace

void BuildStartScene(engine::World& world) {
    SceneCamera(world);
    world.CreateObject("StartScene").AddComponent<game::StartScene>();
}

// The older menu is complete before the MenuScene component is added, so that component finds the
// canvas and its pages already in place.
void BuildMenuScene(engine::World& world) {
    SceneCamera(world);
    engine::SceneObject& canvas = SceneCanvas(world);
    BuildOlderMenu(world, &canvas.transform());
    world.CreateObject("MenuScene").AddComponent<game::MenuScene>();
}

}  // namespace content
