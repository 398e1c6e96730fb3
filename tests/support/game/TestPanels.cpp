#include "TestPanels.h"

#include "audio/BKMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "ui/result/LostPanel.h"
#include "ui/result/SiteCompletePanel.h"
#include "ui/result/WinPanel.h"
#include "ui/shop/BrawnPanel.h"

namespace testing_support {

namespace {

// The anchors span the whole parent, so the size, which comes on top of them, is zero.
void FullScreen(engine::SceneObject& object) {
    auto& rect = engine::UiRect::Of(object);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
}

// Relies on the form being the root's first child. PanelShell must have run, and nothing may be
// added to the root before it.
engine::SceneObject& FormOf(game::BasePanel& panel) { return panel.transform().GetChild(0)->sceneObject(); }

}  // namespace

// The root is stretched as well as the form, since the form can only fill what its parent covers.
engine::SceneObject& MakeForm(engine::SceneObject& root) {
    FullScreen(root);
    engine::SceneObject& form = root.world().CreateObject("Form", &root.transform());
    FullScreen(form);
    return form;
}

// The returned reference points into an object the scene owns, so it is valid only as long as that
// object lives.
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& button = parent.world().CreateObject(name, &parent.transform());
    engine::UiRect::Of(button).size = {200, 80};
    button.AddComponent<engine::Picture>();
    return *button.AddComponent<engine::Button>();
}

// Only stores the builders; the panels and buttons come into being when a builder is run on a
// root, anew for each one. SiteCompletePanel is registered here too.
void RegisterResultPanels(engine::World& world) {
    auto& resources = world.resources();
    resources.RegisterTemplate("UI/Canvas", engine::Template{"Canvas", [](engine::SceneObject& root) {
        root.AddComponent<engine::Canvas>();
        engine::UiRect::Of(root);
    }});
    resources.RegisterTemplate("UI/WinPanel", engine::Template{"WinPanel", [](engine::SceneObject& root) {
        auto& panel = PanelShell<game::WinPanel>(root);
        panel.nextBtn = &AddButton(FormOf(panel), "nextBtn");
        panel.restartBtn = &AddButton(FormOf(panel), "restartBtn");
        panel.homeBtn = &AddButton(FormOf(panel), "homeBtn");
    }});
    resources.RegisterTemplate("UI/LostPanel", engine::Template{"LostPanel", [](engine::SceneObject& root) {
        auto& panel = PanelShell<game::LostPanel>(root);
        panel.restartBtn = &AddButton(FormOf(panel), "restartBtn");
        panel.homeBtn = &AddButton(FormOf(panel), "homeBtn");
    }});
    resources.RegisterTemplate("UI/SiteCompletePanel", engine::Template{"SiteCompletePanel", [](engine::SceneObject& root) {
        auto& panel = PanelShell<game::SiteCompletePanel>(root);
        panel.homeBtn = &AddButton(FormOf(panel), "homeBtn");
    }});
    resources.RegisterTemplate("UI/BrawnPanel", engine::Template{"BrawnPanel", [](engine::SceneObject& root) {
        auto& panel = PanelShell<game::BrawnPanel>(root);
        panel.noBtn = &AddButton(FormOf(panel), "noBtn");
        panel.freeBtn = &AddButton(FormOf(panel), "freeBtn");
    }});
}

game::BKMusic& MakeSoundPlayer(engine::World& world) {
    for (const char* path : {"Sounds/Button", "Sounds/Win", "Sounds/Lost"}) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->path = path;
        // Drops the seven characters of "Sounds/", so "Sounds/Win" gets the name "Win". A path
        // added to the list needs the same prefix.
        clip->name = std::string(path).substr(7);
        clip->length = 1.0;
        world.resources().Register<engine::AudioClip>(path, clip);
    }
    engine::SceneObject& player = world.CreateObject("BKMusic");
    auto* music = player.AddComponent<game::BKMusic>();
    // The music source is attached by hand, as the component is made in code and not loaded from a
    // scene.
    music->bgmSource = player.AddComponent<engine::SoundSource>();
    return *music;
}

std::vector<std::string> RecentSounds(engine::World& world) {
    std::vector<std::string> out;
    for (engine::SceneObject* carrier : world.FindAllWithTag("TempSounds")) {
        auto* source = carrier->GetComponent<engine::SoundSource>();
        // Carriers without a source or a clip are left out. The result holds full paths such as
        // "Sounds/Win", not clip names, in the order FindAllWithTag gives the carriers.
        if (source && source->clip) out.push_back(source->clip->path);
    }
    return out;
}

}  // namespace testing_support
