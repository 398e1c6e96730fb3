/*
 * Runs a prize wheel whose result is settled before it moves. Both draw buttons end in Spin, which
 * draws a sector, books price and prize through SaveAction and hands over to TurnTo; the finished
 * tween opens the notice, and closing that notice frees the buttons. Drawflag links these steps
 * for a series: FiveDraws clears it, starts a spin and waits until it is set again, while
 * isFiveDraw tells the callbacks whether a series is waiting.
 */
#include "TurnPanel.h"

#include "MenuLinks.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "progress/BrawnManager.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

TurnPrize TurnPanel::PrizeOf(int sector) {
    // The odd sectors name coins in their log lines but grant energy, as the even ones do.
    static constexpr TurnPrize kPrizes[] = {
        {"奖励100金币", 1, 1, 1}, {"奖励1体力", 1, 2, 1}, {"奖励200金币", 2, 1, 2}, {"奖励2体力", 2, 2, 2},
        {"奖励300金币", 3, 1, 3}, {"奖励3体力", 3, 2, 3}, {"奖励400金币", 4, 1, 4},
    };
    // Sector n reads entry n - 1, so 0 or 8 would fall outside the seven entries; they get an
    // empty prize instead.
    if (sector < 1 || sector > 7) return {"", 0, 0, 0};
    return kPrizes[sector - 1];
}

void TurnPanel::Init() {
    if (price) price->text = "X" + std::to_string(drawPrice);
    if (adDrawBtn) adDrawBtn->onClick.AddListener([this] { AdPlayTurn(); BKMusic::Click(world()); });
    if (coinDrawBtn) coinDrawBtn->onClick.AddListener([this] { PlayTurn(); BKMusic::Click(world()); });
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<TurnPanel>();
        BKMusic::Click(world());
    });
}

void TurnPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame(world());
}

void TurnPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void TurnPanel::PlayTurn() {
    // A spin is bought with coins, so the coins are what must cover it.
    BrawnManager& progress = world().Part<BrawnManager>();
    // Exactly the price is enough: with drawPrice at 500, 500 coins buy a spin and 499 open the
    // coins panel.
    if (progress.Coins() < drawPrice) {
        MenuLinks::ShowCoinsPanel(world());
        return;
    }
    isFiveDraw = false;
    Spin(drawPrice);
}

void TurnPanel::AdPlayTurn() {
    engine::Ref<TurnPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::Video, "Draws", true, [&world = world(), self](bool success) {
        if (!success) {
            AdShow::AdAlert(world, "抽奖失败!", "Lottery failed!");
            return;
        }
        // The panel may be gone by the time the video ends, so it is looked up again through the
        // Ref; without it no draw takes place.
        TurnPanel* panel = self.Get();
        if (!panel) return;
        panel->isFiveDraw = true;
        panel->StartSequence(panel->FiveDraws());
    });
}

engine::Task TurnPanel::FiveDraws() {
    int count = 5;
    while (count > 0) {
        Drawflag = false;
        // A prize that cannot be saved ends the series: the rest would fail the same way.
        if (!PlayDraw()) break;
        --count;
        // OnNoticeClosed makes this true, as does the second callback in Spin, so a spin that ends
        // without a notice does not stall the series.
        co_await engine::WaitUntil([this] { return Drawflag; });
    }
    engine::Log::Info("结束抽奖");
    Drawflag = false;
}

void TurnPanel::SetButtons(bool interactable) {
    for (auto* button : {adDrawBtn.Get(), coinDrawBtn.Get(), closeBtn.Get()}) {
        if (button) button->interactable = interactable;
    }
}

// Sector 8 has no prize, so this relies on Range leaving out its upper bound.
int TurnPanel::GetDwId(engine::World& world) { return world.random().Range(1, 8); }

void TurnPanel::ClearTween() {
    sequence.Kill();
    sequence = {};
}

bool TurnPanel::PlayDraw() { return Spin(0); }

bool TurnPanel::Spin(int cost) {
    // Tested before anything is drawn or paid: without a wheel TurnTo would return early, and no
    // notice would follow to unlock the buttons.
    if (!turnTable) {
        engine::Log::Error("prize wheel has no wheel to turn");
        return false;
    }
    // In a series FiveDraws has just cleared Drawflag, so this locks all three buttons, the close
    // button included, until the notice is closed.
    SetButtons(Drawflag);
    // An earlier turn has to stop first, or two tweens would rotate the same wheel.
    ClearTween();
    const int turns = world().random().Range(4, 6);
    const int sector = GetDwId(world());
    const TurnPrize prize = PrizeOf(sector);
    BrawnManager& progress = world().Part<BrawnManager>();
    const bool written = SaveAction(
        world(), this,
        [&] {
            if (cost > 0) progress.DelCoins(cost);
            progress.AddBrawns(prize.energy);
        },
        [this, sector, turns, cost] {
            // Only the coin label changes now; the energy label waits for OnNoticeClosed, as
            // refreshing it here would give the result away before the wheel stops.
            if (cost > 0) MenuCounters::ChangeCoins(world());
            TurnTo(sector, turns);
        },
        [this] {
            SetButtons(true);
            Drawflag = isFiveDraw;  // a series goes on with its next spin
        });
    if (!written) SetButtons(true);
    return written;
}

void TurnPanel::TurnTo(int sector, int turns) {
    engine::SceneObject* wheel = turnTable.Get();
    if (!wheel) return;
    dwId = sector;
    float z = wheel->transform().LocalEulerAngles().z;
    // The start angle z cancels out, so the wheel lands on RestAngle from wherever it stood.
    // Sector 3 rests at 90: with 4 turns and z = 45 the angle is 1440 + 360 - 90 + 45 = 1755, and
    // 45 - 1755 = -1710, which is 90 less five full circles.
    float angle = static_cast<float>(turns) * 360.0f + 360.0f - RestAngle(dwId) + z;
    sequence = world().Part<engine::Tweens>().CreateSequence();
    sequence.Append(engine::Tweens::RotateBy(wheel->transform(), glm::vec3(0.0f, 0.0f, -angle), kSpinSeconds)
                        .SetEase(engine::Ease::InOutCubic));
    sequence.OnUpdate([this] { OnTurnUpdate(); }).OnComplete([this] { OnTurnFinished(); }).SetRealTime().SetTarget(*this);
}

void TurnPanel::OnTurnUpdate() { Drawflag = false; }

void TurnPanel::OnTurnFinished() {
    // Rest exactly on the sector, whatever the sum of the steps left over.
    if (engine::SceneObject* wheel = turnTable.Get()) {
        wheel->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, RestAngle(dwId)));
    }
    engine::Log::Info("奖牌ID:" + std::to_string(dwId));
    // Looked up again for display only; the energy was already added in Spin.
    TurnPrize prize = PrizeOf(dwId);
    engine::Log::Info(prize.log);
    engine::Ref<TurnPanel> self(this);
    MenuLinks::ShowTips(world(), prize.noticeType, prize.noticeCount, [self] {
        if (TurnPanel* panel = self.Get()) panel->OnNoticeClosed();
    });
}

// In a series Drawflag stays true, which wakes FiveDraws. A coin spin drops it again, because the
// next Spin passes it to SetButtons, where true would leave the buttons live during the turn.
void TurnPanel::OnNoticeClosed() {
    Drawflag = true;
    SetButtons(true);
    if (!isFiveDraw) Drawflag = false;
    MenuCounters::ChangeBrawn(world());
    MenuCounters::ChangeCoins(world());
}

}  // namespace game
