/*
 * Sets up what a run is made of: the list of scenes with their build indices, the templates they
 * draw on, and the objects that outlast a scene change. One ordered list drives both the
 * registration and the choice of the opening scene, so moving an entry changes both.
 * RegisterScenes belongs before CreatePersistentObjects, because the latter loads the menu
 * backdrop that the former registers. The panels reach the host bridge only through callbacks set
 * in JoinPanelsToHost, so the panel host itself needs no bridge types.
 */
#include "Scenes.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "GameplayScene.h"
#include "PanelTemplates.h"
#include "ShowcaseScene.h"
#include "content/rewards/RewardTemplates.h"
#include "bridge/AdvertCanvases.h"
#include "bridge/JPrivacyPolicy.h"
#include "bridge/PrivacyScene.h"
#include "ui/Backdrops.h"
#include "ui/MenuTemplates.h"
#include "content/ui/hud/HelpTexts.h"
#include "audio/BKMusic.h"
#include "audio/LanguageManager.h"
#include "bridge/ClientIdeMessage.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "ui/framework/PanelHost.h"
#include "gameplay/LoadHomeScene.h"
#include "gameplay/LoadScene.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"

namespace content {

namespace {

// Shared by the two loading scenes, which need a camera only for a plain background; it keeps its
// default place and direction.
void Camera(engine::World& world, const glm::vec4& background) {
    engine::SceneObject& o = world.CreateObject("Main Camera");
    o.AddComponent<engine::Camera>()->backgroundColor = background;
}

void BuildLoadScene(engine::World& world) {
    Camera(world, {0, 0, 0, 1});
    world.CreateObject("LoadScene").AddComponent<game::LoadScene>();
}

void BuildLoadHomeScene(engine::World& world) {
    Camera(world, {0, 0, 0, 1});
    world.CreateObject("LoadHomeScene").AddComponent<game::LoadHomeScene>();
}

}  // namespace

void JoinPanelsToHost(engine::World& world) {
    game::PanelHost& host = world.Part<game::PanelHost>();
    host.askSafeArea = [](engine::World& w, std::function<void(int)> got) {
        // The callback is copied into the listener, so it remains valid if the answer comes after
        // this call has returned. Of the channel's data only safeSize is passed on.
        game::ClientIdeSystem::Request(w, game::ClientIde::ChannelInfo,
                                       game::ChannelListener([got](const game::ChannelObj& channel) { got(channel.safeSize); }));
    };
    host.alert = [](engine::World& w, const std::string& zh, const std::string& en) { game::AdShow::AdAlert(w, zh, en); };
    // Looked up at each call and not stored here, because CreatePersistentObjects joins the panels
    // before it creates the ClientIdeMessage object.
    host.keeper = [](engine::World& w) -> engine::Component* { return game::ClientIdeMessage::Instance.In(w); };
}

void CreatePersistentObjects(engine::World& world) {
    // The batch stays open until the function returns, so it spans every object created below.
    engine::BuildBatch batch(world);
    JoinPanelsToHost(world);
    game::ClientIdeSystem::InstallSoundMirror(world);
    auto* receiver = world.CreateObject(kBridgeReceiverName).AddComponent<game::ClientIdeMessage>();
    // The order of the three pictures matters to whoever reads the array by index: start, load,
    // menu. The first two are made here, while the last is the sprite RegisterScenes registered
    // under that name.
    receiver->customizeImgArr = {Backdrop("UI/StartBackdrop", {0.10f, 0.14f, 0.24f}, true),
                                 Backdrop("UI/LoadBackdrop", {0.14f, 0.12f, 0.20f}),
                                 world.resources().Load<engine::Sprite>("UI/MenuBackdrop")};
    world.CreateObject("LanguageManager").AddComponent<game::LanguageManager>();
    CreateAdvertCanvases(world);
    engine::SceneObject& sound = world.CreateObject("BKMusic");
    auto* music = sound.AddComponent<game::BKMusic>();
    auto* bgm = sound.AddComponent<engine::SoundSource>();
    bgm->loop = true;
    // The music player and its sound source sit on one object; the player gets the source by
    // pointer, already set to loop.
    music->bgmSource = bgm;
    music->talkVoiceRes = {"WellDone", "KeepGoing", "WatchOut", "NiceWork"};
    CreateOperateFunction(world);
    InstallHelpTexts(world);
}

namespace {

// A scene's name and the function that fills a world with it; its build index is not stored but
// follows from its place in the list.
struct SceneEntry {
    std::string name;
    engine::Scenes::Builder build;
};

// The scenes in build order: the first is where a run begins. A screen that must come before
// the start screen goes at the top.
std::vector<SceneEntry> SceneList(const LevelData& data) {
    // The gameplay entry captures the level data by value, so the caller's LevelData need not
    // outlive the registration.
    return {
        {game::kPrivacySceneName, BuildPrivacyScene},
        {"Start", BuildStartScene},
        {"Mainmenu", BuildMenuScene},
        {"LoadScene", BuildLoadScene},
        {"gameplay", [data](engine::World& world) { BuildGameplayScene(world, data); }},
        {"LoadHomeScene", BuildLoadHomeScene},
        {kShowcaseSceneName, BuildShowcaseScene},
    };
}

}  // namespace

void RegisterScenes(engine::World& world, const LevelData& data) {
    RegisterPanelTemplates(world);
    // Registered under a name so that other code can load this one sprite instead of making its
    // own backdrop.
    world.resources().Register<engine::Sprite>("UI/MenuBackdrop", Backdrop("UI/MenuBackdrop", {0.16f, 0.24f, 0.38f}, true));
    RegisterMenuTemplates(world);
    RegisterShopTemplates(world);
    RegisterRewardTemplates(world);
    RegisterRewardGameTemplates(world);
    // The start scene keeps build index 1 whatever comes before it.
    const std::vector<SceneEntry> scenes = SceneList(data);
    // The list must contain an entry named "Start", since every index is counted from its
    // position.
    const auto start = std::find_if(scenes.begin(), scenes.end(), [](const SceneEntry& e) { return e.name == "Start"; });
    // With one scene ahead, Start is at position 1 and the shift is 0, so Mainmenu gets 2 and
    // gameplay 4. A second scene ahead would put Start at 2 and make the shift -1: the first scene
    // would get -1, and Start would keep 1.
    const int shift = 1 - static_cast<int>(start - scenes.begin());
    auto& registry = world.Part<engine::Scenes>();
    for (size_t i = 0; i < scenes.size(); ++i) {
        registry.Register(scenes[i].name, static_cast<int>(i) + shift, scenes[i].build);
    }
}

// Builds a throwaway list with default levels just to read the first name, so it needs no world
// and cannot drift from the registered order.
std::string FirstScene() { return SceneList(LevelData{}).front().name; }

}  // namespace content
