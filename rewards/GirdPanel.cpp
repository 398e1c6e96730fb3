/*
 * Runs the nine-box draw on top of the saved box flags. Init takes the boxes already open out of
 * dwIds, the pool of closed ones, and decides whether the free or the video button is offered.
 * Both buttons end in OpenRandomBox, which picks from the pool and hands the number to OnDraw;
 * that saves prize and flag together before the box opens on screen. A number leaves the pool only
 * after a successful save, so pool and store stay in step.
 */
#include "GirdPanel.h"

#include <algorithm>

#include "MenuLinks.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {

std::string BoxKey(int box) { return std::string(ProgressKeys::GirdBoxPrefix) + std::to_string(box); }

// Looks up by position, while Init reads the store by each item's own id, so both lists must be
// ordered by id from 0.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

GirdPrize GirdPanel::PrizeOf(int box) {
    static constexpr GirdPrize kPrizes[] = {
        {100, 1, "奖励100金币"}, {1, 2, "奖励1体力"},   {200, 1, "奖励200金币"}, {2, 2, "奖励2体力"},
        {300, 1, "奖励300金币"}, {3, 2, "奖励3体力"}, {400, 1, "奖励400金币"}, {4, 2, "奖励4体力"},
        {2000, 1, "奖励2000金币"},
    };
    // A number outside 0 to 8 gets a prize of 0 coins, so granting it would add nothing.
    if (box < 0 || box > 8) return {0, 1, ""};
    return kPrizes[box];
}

// Must agree with the types in PrizeOf, or a box would show the wrong picture: even boxes hold
// coins and odd ones energy, so box 3 gives 2 and box 8 gives 1.
int GirdPanel::GetDrawType(int dwId) { return dwId > 8 || dwId % 2 == 0 ? 1 : 2; }

std::shared_ptr<const engine::Sprite> GirdPanel::GetImg(int type) const {
    size_t index = type == 2 ? 1 : 0;
    return index < sprites.size() ? sprites[index] : nullptr;
}

void GirdPanel::Init() {
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    for (auto& ref : Items) {
        GirdItem* item = ref.Get();
        if (!item) continue;
        item->state = store.GetInt(BoxKey(item->id));
        item->UpdateState(item->state);
        if (item->state == 1) std::erase(dwIds, item->id);
    }
    for (auto& ref : imgs) {
        GirdImg* img = ref.Get();
        if (!img) continue;
        // Type and state go in before InitItem, which picks the sprite by the one and reveals the
        // picture by the other.
        img->type = GetDrawType(img->id);
        img->state = store.GetInt(BoxKey(img->id));
        img->InitItem();
    }
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<GirdPanel>();
        BKMusic::Click(world());
    });
    if (openBtn) openBtn->sceneObject().SetActive(false);
    if (openBtn) openBtn->onClick.AddListener([this] { AdDrawBox(); BKMusic::Click(world()); });
    if (freeBtn) freeBtn->onClick.AddListener([this] { DrawBox(); BKMusic::Click(world()); });
    // Seven or fewer closed boxes means at least two are open, so the free draws are over and only
    // the video button is offered. With one box open eight are left and the free button stays.
    if (dwIds.size() <= 7) {
        if (openBtn) openBtn->sceneObject().SetActive(true);
        if (freeBtn) freeBtn->sceneObject().SetActive(false);
    }
}

void GirdPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame(world());
}

void GirdPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

bool GirdPanel::OpenRandomBox() {
    if (dwIds.empty()) return false;
    // The index relies on Range leaving out its upper bound: with nine boxes left it must give 0
    // to 8.
    int id = dwIds[static_cast<size_t>(world().random().Range(0, static_cast<int>(dwIds.size())))];
    return OnDraw(id);
}

void GirdPanel::DrawBox() {
    if (dwIds.empty()) {
        AdShow::AdAlert(world(), "恭喜已领取完全部九宫格奖励!", "Congratulations on receiving all the Nine Palaces rewards!");
        return;
    }
    // Counted before the draw, so the second successful draw brings drawCount to 2 and swaps the
    // buttons below; a failed one is taken back.
    ++drawCount;
    if (drawCount <= drawLimitCount && !OpenRandomBox()) {
        --drawCount;  // nothing was saved: the free draw is still the player's
        return;
    }
    if (drawCount == drawLimitCount) {
        if (openBtn) openBtn->sceneObject().SetActive(true);
        if (freeBtn) freeBtn->sceneObject().SetActive(false);
    }
}

void GirdPanel::AdDrawBox() {
    // The answer comes later, when the panel may be gone, so the callback holds a Ref and checks
    // it before drawing.
    engine::Ref<GirdPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::Video, "GirdDraw", true, [&world = world(), self](bool success) {
        if (!success) {
            AdShow::AdAlert(world, "进行抽奖失败!", "Failed to draw lottery!");
            return;
        }
        GirdPanel* panel = self.Get();
        if (!panel) return;
        // Every box already open: nothing left to give but the congratulations.
        if (panel->dwIds.empty()) {
            AdShow::AdAlert(world, "恭喜已领取完全部九宫格奖励!", "Congratulations on receiving all the Nine Palaces rewards!");
            return;
        }
        panel->OpenRandomBox();
    });
}

bool GirdPanel::OnDraw(int dwId) {
    GirdPrize prize = PrizeOf(dwId);
    engine::Log::Info(prize.log);
    // The prize and the open box together: a box is paid exactly once.
    const bool written = SaveAction(
        world(), this,
        [&] {
            if (prize.type == 1) {
                world().Part<BrawnManager>().AddCoins(prize.amount);
            } else {
                world().Part<BrawnManager>().AddBrawns(prize.amount);
            }
            world().Part<engine::Store>().Current().SetInt(BoxKey(dwId), 1);
        },
        [this, dwId, prize] {
            if (GirdItem* item = At(Items, dwId)) item->Flip();
            if (GirdImg* img = At(imgs, dwId)) img->ShowImg();
            // The menu's labels are refreshed from the notice's callback, not at the moment of
            // saving.
            MenuLinks::ShowTips(world(), prize.type, prize.amount, [&world = world()] {
                MenuCounters::ChangeCoins(world);
                MenuCounters::ChangeBrawn(world);
            });
        });
    // After a failed save the box stays in the pool and can be drawn again.
    if (written) std::erase(dwIds, dwId);
    return written;
}

}  // namespace game
