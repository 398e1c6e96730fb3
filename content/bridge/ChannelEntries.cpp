#include "ChannelEntries.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/AdShowDesktop.h"
#include "bridge/AdShowIcon.h"
#include "bridge/AdShowNotBtnView.h"
#include "bridge/AdShowSideBar.h"
#include "bridge/AdShowTurn.h"
#include "bridge/AdShowView.h"
#include "bridge/AdaptScreen.h"
#include "content/ui/MenuKit.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {

constexpr glm::vec4 kTopBar{0.1f, 0.11f, 0.14f, 0.85f};

}  // namespace

void AddMenuChannelEntries(engine::Transform* form, engine::SceneObject& wheelEntry) {
    wheelEntry.AddComponent<game::AdShowTurn>();

    // A second row under the settings button: the top bar has no room left on a 4:3 screen.
    engine::Button& shortcut = SymbolButton("DesktopBtn", form, {1, 1}, {-60, -140}, 68, "Shortcut", kTopBar);
    shortcut.sceneObject().AddComponent<game::AdShowDesktop>();
    engine::Ref<engine::SceneObject> entry(&shortcut.sceneObject());
    shortcut.onClick.AddListener([&world = shortcut.world(), entry] {
        // Once the phone has the shortcut the entry has nothing more to offer.
        game::AdShow::AdDesktop(world, [entry] { engine::SetActive(entry, false); }, [] {});
        game::BKMusic::Click(world);
    });

    engine::Button& side = SymbolButton("SideBarBtn", form, {1, 1}, {-150, -140}, 68, "Card", kTopBar);
    side.sceneObject().AddComponent<game::AdShowSideBar>();
    side.onClick.AddListener([&world = side.world()] {
        game::AdShow::AdSideBar(world);
        game::BKMusic::Click(world);
    });

    // The icon advert's place: the holder asks for the channel record, and the view under it,
    // switched with it, asks the host for the icon advert only once the channel shows one.
    engine::SceneObject& icon = FullScreen("IconAdvert", form);
    icon.AddComponent<game::AdShowIcon>();
    engine::SceneObject& view = FullScreen("IconAdvertView", &icon.transform());
    view.AddComponent<game::AdShowIcon>();
    view.AddComponent<game::AdShowNotBtnView>();
    view.SetActive(false);
}

void AddSettingsChannelEntries(engine::Transform* box, engine::SceneObject& logout, engine::TextLabel& mail) {
    // Top left, across from the close button.
    engine::Button& policy = SymbolButton("PolicyBtn", box, {0, 1}, {50, -50}, 70, "Shield", kTopBar);
    engine::Button& more = SymbolButton("MoreGamesBtn", box, {0, 1}, {135, -50}, 70, "More", kTopBar);
    policy.sceneObject().SetActive(false);
    more.sceneObject().SetActive(false);
    auto* view = box->sceneObject().AddComponent<game::AdShowView>();
    view->policyButton = &policy.sceneObject();
    view->moreButton = &more.sceneObject();
    view->resButton = &logout;
    view->emailText = &mail;
}

void InsetBySafeArea(engine::SceneObject& form) {
    auto* adapt = form.AddComponent<game::AdaptScreen>();
    adapt->formTransForm = &engine::UiRect::Of(form);
}

}  // namespace content
