#include "Scenes.h"

#include "GameplayScene.h"
#include "PanelTemplates.h"
#include "UiKit.h"
#include "audio/BKMusic.h"
#include "audio/LanguageManager.h"
#include "bridge/ClientIdeMessage.h"
#include "gameplay/LoadHomeScene.h"
#include "gameplay/LoadScene.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"

namespace content {

namespace {

void Camera(const glm::vec4& background) {
    engine::SceneObject& o = engine::World::Get().CreateObject("Main Camera");
    o.AddComponent<engine::Camera>()->backgroundColor = background;
}

engine::SceneObject& SceneCanvas() {
    engine::SceneObject& root = engine::World::Get().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    engine::RectTransform::Of(root);
    return root;
}

// Until the menus are built: a title and one button per level, each starting its level
// through the loading scene without spending energy.
void BuildMenu() {
    Camera({0.12f, 0.13f, 0.16f, 1});
    engine::SceneObject& canvas = SceneCanvas();
    engine::SceneObject& title = UiObject("Title", &canvas.transform(), {0.5f, 0.75f}, {0, 0}, {1000, 140});
    AddText(title, "黄铁工地", "Yellow Iron", 96, colors::kIron);
    engine::SceneObject& hint = UiObject("Hint", &canvas.transform(), {0.5f, 0.55f}, {0, 0}, {1000, 60});
    AddText(hint, "选择关卡", "Choose a level", 36);
    for (int level = 1; level <= game::kLevelCount; ++level) {
        int column = (level - 1) % 5;
        int row = (level - 1) / 5;
        glm::vec2 at{-360.0f + 180.0f * static_cast<float>(column), 40.0f - 130.0f * static_cast<float>(row)};
        std::string label = std::to_string(level);
        engine::Button& button = MakeButton("Level" + label, &canvas.transform(), {0.5f, 0.4f}, at, {140, 100}, label, label);
        button.onClick.AddListener([level] {
            game::BrawnManager::Instance().tempLevelId = level;
            game::SetPlayLevel(level);
            if (game::BKMusic* music = game::BKMusic::Instance()) music->PlaySound("Sounds/Button");
            engine::SceneManager::Load("LoadScene");
        });
    }
}

void BuildLoadScene() {
    Camera({0, 0, 0, 1});
    engine::World::Get().CreateObject("LoadScene").AddComponent<game::LoadScene>();
}

void BuildLoadHomeScene() {
    Camera({0, 0, 0, 1});
    engine::World::Get().CreateObject("LoadHomeScene").AddComponent<game::LoadHomeScene>();
}

}  // namespace

void CreatePersistentObjects() {
    engine::World& world = engine::World::Get();
    engine::BuildBatch batch;
    world.CreateObject(kBridgeReceiverName).AddComponent<game::ClientIdeMessage>();
    world.CreateObject("LanguageManager").AddComponent<game::LanguageManager>();
    engine::SceneObject& sound = world.CreateObject("BKMusic");
    auto* music = sound.AddComponent<game::BKMusic>();
    auto* bgm = sound.AddComponent<engine::AudioSource>();
    bgm->loop = true;
    music->bgmSource = bgm;
    music->talkVoiceRes = {"WellDone", "KeepGoing", "WatchOut", "NiceWork"};
}

void RegisterScenes(const LevelData& data) {
    RegisterPanelTemplates();
    engine::SceneManager::Register("Mainmenu", 2, BuildMenu);
    engine::SceneManager::Register("LoadScene", 3, BuildLoadScene);
    engine::SceneManager::Register("gameplay", 4, [data] { BuildGameplayScene(data); });
    engine::SceneManager::Register("LoadHomeScene", 5, BuildLoadHomeScene);
}

}  // namespace content
