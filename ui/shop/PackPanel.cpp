/*
 * Grants the gift pack after a watched video and records the claim beside the energy it pays.
 * GetPackReward requests the video; the answer goes through GetAllReward while the panel exists,
 * or straight to GrantPack when it has gone. Both ways end in GrantPack, where the stored claim is
 * tested before anything is paid. The claim button follows that same stored value.
 */
#include "PackPanel.h"

#include "TipsPanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {

// The energy and the claim in one transaction. A pack claimed already (two videos asked for
// before the first answered) pays nothing more: false, as for a claim that could not be saved.
bool GrantPack(engine::World& world, engine::Component* owner, const std::string& stateKey, std::function<void()> whenSaved) {
    engine::KeyValueStore& store = world.Part<engine::Store>().Current();
    // With two videos pending, the first answer stores 1 and the second finds 1 > 0 and stops
    // here.
    if (store.GetInt(stateKey) > 0) {
        engine::Log::Warning("gift pack claimed already: not granted again");
        return false;
    }
    return SaveAction(
        world, owner,
        [&] {
            world.Part<BrawnManager>().AddBrawns(15);
            store.SetInt(stateKey, 1);
        },
        std::move(whenSaved));
}

}  // namespace

void PackPanel::Init() {
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<PackPanel>();
        BKMusic::Click(world());
    });
    if (getPackBtn) getPackBtn->onClick.AddListener([this] { GetPackReward(); BKMusic::Click(world()); });
    ShowClaimButton();
}

void PackPanel::ShowClaimButton() {
    if (engine::Button* button = getPackBtn.Get()) {
        // A missing key must read as 0 or less for the button to appear; the 1 stored by a claim
        // hides it.
        button->sceneObject().SetActive(world().Part<engine::Store>().Current().GetInt(SavePackGetState) <= 0);
    }
}

void PackPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // The claim may have been stored since Init, so the button is set again at each showing.
    ShowClaimButton();
    AdShow::AdCom(world());
}

void PackPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void PackPanel::GetPackReward() {
    engine::Log::Info("获得礼包");
    engine::Ref<PackPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::Video, "GetPackItem", true, [&world = world(), self](bool success) {
        PackPanel* panel = self.Get();
        if (!success) {
            AdShow::AdAlert(world, "获得礼包奖励失败!", "Failed to obtain Package!");
            return;
        }
        // The pack is granted even when its panel went meanwhile: the video was watched.
        if (!panel) {
            engine::Log::Warning("gift pack video answered after its panel closed; granting it");
            // This is the key that SavePackGetState starts with, so a pack granted without its
            // panel also counts as claimed at the next opening. There is nothing to refresh, hence
            // the empty callback.
            GrantPack(world, nullptr, std::string(ProgressKeys::HaulvanePackGetState), {});
            return;
        }
        panel->GetAllReward();
    });
}

void PackPanel::GetAllReward() {
    GrantPack(world(), this, SavePackGetState, [this] {
        // The notice is shown first so that GetPanel can find it and fill in its name and picture.
        world().Part<UIManager>().ShowPanel<TipsPanel>();
        if (TipsPanel* tips = world().Part<UIManager>().GetPanel<TipsPanel>()) tips->UpdateContext("暑期大礼包", itemSprite);
        ShowClaimButton();
    });
}

}  // namespace game
