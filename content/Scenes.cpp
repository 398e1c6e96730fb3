#include "Scenes.h"

#include "GameplayScene.h"
#include "MenuStandIn.h"
#include "site/TaskTexts.h"
#include "PanelTemplates.h"
#include "UiKit.h"
#include "content/rewards/RewardTemplates.h"
#include "bridge/AdvertCanvases.h"
#include "bridge/PrivacyScene.h"
#include "bridge/JPrivacyPolicy.h"
#include "audio/BKMusic.h"
#include "audio/LanguageManager.h"
#include "bridge/ClientIdeMessage.h"
#include "bridge/ClientIdeSystem.h"
#include "gameplay/LoadHomeScene.h"
#include "gameplay/LoadScene.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "ui/result/LevelTravel.h"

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

// Until the menus are built: a title, the energy and coin counters, and one button per level,
// each starting its level through the loading scene for one energy point (the energy panel
// opens when there is none).
void BuildMenu() {
    Camera({0.12f, 0.13f, 0.16f, 1});
    engine::SceneObject& canvas = SceneCanvas();
    engine::SceneObject& title = UiObject("Title", &canvas.transform(), {0.5f, 0.75f}, {0, 0}, {1000, 140});
    AddText(title, "黄铁工地", "Yellow Iron", 96, colors::kIron);
    auto* standIn = canvas.AddComponent<MenuStandIn>();
    engine::SceneObject& energy = UiObject("Energy", &canvas.transform(), {0.0f, 1.0f}, {170, -50}, {300, 60});
    AddText(energy, "体力", "Energy", 30, colors::kWhite);
    engine::SceneObject& energyValue = UiObject("EnergyValue", &energy.transform(), {1.0f, 0.5f}, {60, 0}, {200, 60});
    standIn->energyText = &AddText(energyValue, "", "", 30, colors::kIron);
    engine::SceneObject& coins = UiObject("Coins", &canvas.transform(), {1.0f, 1.0f}, {-230, -50}, {200, 60});
    AddText(coins, "金币", "Coins", 30, colors::kWhite);
    engine::SceneObject& coinValue = UiObject("CoinValue", &coins.transform(), {1.0f, 0.5f}, {60, 0}, {160, 60});
    standIn->coinText = &AddText(coinValue, "", "", 30, colors::kIron);
    engine::SceneObject& hint = UiObject("Hint", &canvas.transform(), {0.5f, 0.6f}, {0, 0}, {1000, 60});
    AddText(hint, "选择关卡", "Choose a level", 36);
    TaskTexts tasks = TaskTexts::LoadDefault();
    for (int level = 1; level <= game::kLevelCount; ++level) {
        int column = (level - 1) % 5;
        int row = (level - 1) / 5;
        glm::vec2 at{-360.0f + 180.0f * static_cast<float>(column), 40.0f - 130.0f * static_cast<float>(row)};
        std::string label = std::to_string(level);
        engine::Button& button = MakeButton("Level" + label, &canvas.transform(), {0.5f, 0.4f}, at, {140, 100}, label, label);
        if (const TaskText& soon = tasks.notReady; !tasks.levels[static_cast<size_t>(level - 1)].ready) {
            engine::SceneObject& note = UiObject("NotReady", &button.transform(), {0.5f, 0.0f}, {0, 18}, {140, 30});
            AddText(note, soon.zh, soon.en, 20, colors::kTextDark);
        }
        button.onClick.AddListener([level] {
            if (game::SpendEnergyForLevel()) {
                game::BrawnManager::Instance().tempLevelId = level;
                game::SetPlayLevel(level);
                engine::SceneManager::Load("LoadScene");
            }
            game::BKMusic::Click();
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

// The default pictures the host's picture answers fall back to: a night-blue backdrop with
// warning stripes along the bottom, one for the start screen and one for loading.
std::shared_ptr<engine::Sprite> Backdrop(const std::string& path, glm::vec3 sky) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    sprite->size = {128, 72};
    sprite->rgba.resize(128 * 72 * 4);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 128; ++x) {
            glm::vec3 c = sky * (0.6f + 0.4f * static_cast<float>(y) / 72.0f);
            if (y >= 62) c = ((x + y) / 6) % 2 == 0 ? glm::vec3(0.96f, 0.73f, 0.10f) : glm::vec3(0.1f);
            unsigned char* px = &sprite->rgba[(static_cast<size_t>(y) * 128 + static_cast<size_t>(x)) * 4];
            px[0] = static_cast<unsigned char>(c.r * 255);
            px[1] = static_cast<unsigned char>(c.g * 255);
            px[2] = static_cast<unsigned char>(c.b * 255);
            px[3] = 255;
        }
    }
    return sprite;
}

}  // namespace

void CreatePersistentObjects() {
    engine::World& world = engine::World::Get();
    engine::BuildBatch batch;
    game::ClientIdeSystem::InstallSoundMirror();
    auto* receiver = world.CreateObject(kBridgeReceiverName).AddComponent<game::ClientIdeMessage>();
    receiver->customizeImgArr = {Backdrop("UI/StartBackdrop", {0.10f, 0.14f, 0.24f}),
                                 Backdrop("UI/LoadBackdrop", {0.14f, 0.12f, 0.20f})};
    world.CreateObject("LanguageManager").AddComponent<game::LanguageManager>();
    CreateAdvertCanvases();
    engine::SceneObject& sound = world.CreateObject("BKMusic");
    auto* music = sound.AddComponent<game::BKMusic>();
    auto* bgm = sound.AddComponent<engine::AudioSource>();
    bgm->loop = true;
    music->bgmSource = bgm;
    music->talkVoiceRes = {"WellDone", "KeepGoing", "WatchOut", "NiceWork"};
    CreateOperateFunction();
}

void RegisterScenes(const LevelData& data) {
    RegisterPanelTemplates();
    RegisterRewardGameTemplates();
    engine::SceneManager::Register(game::kPrivacySceneName, 0, BuildPrivacyScene);
    // The start scene (build index 1, where the privacy screen goes on to) until its loading
    // panel is built: straight on to the menu.
    engine::SceneManager::Register("Start", 1, [] { engine::SceneManager::Load("Mainmenu"); });
    engine::SceneManager::Register("Mainmenu", 2, BuildMenu);
    engine::SceneManager::Register("LoadScene", 3, BuildLoadScene);
    engine::SceneManager::Register("gameplay", 4, [data] { BuildGameplayScene(data); });
    engine::SceneManager::Register("LoadHomeScene", 5, BuildLoadHomeScene);
}

}  // namespace content
