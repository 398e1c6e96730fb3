#pragma once
// The prize wheel: eight 45° sectors; a spin turns the wheel for 4 s onto a drawn sector and
// shows its energy in the reward notice. The sector is drawn, paid for and granted in one
// store transaction before the wheel moves: the spin only shows a result already stored. One
// spin for coins, five for a rewarded video, each of the five waiting until the previous
// notice was closed.
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

struct TurnPrize {
    const char* log;
    int energy;
    int noticeType;
    int noticeCount;
};

class TurnPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "TurnPanel";
    static constexpr float kSpinSeconds = 4.0f;

    engine::Ref<engine::SceneObject> turnTable;
    engine::Ref<engine::Button> adDrawBtn;
    engine::Ref<engine::Button> coinDrawBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::TextLabel> price;
    int drawPrice = 500;
    engine::TweenSequence sequence;
    int dwId = 0;
    bool Drawflag = false;
    bool isFiveDraw = false;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void PlayTurn();
    void AdPlayTurn();
    // One spin; false when its prize could not be saved (the wheel stays still).
    bool PlayDraw();
    void ClearTween();
    static int GetDwId(engine::World& world);
    void OnTurnUpdate();
    void OnTurnFinished();

    // Sector 1..7; sector 8 (and anything else) is never drawn and grants nothing.
    static TurnPrize PrizeOf(int sector);
    // The wheel's rest angle for the sector, degrees.
    static float RestAngle(int sector) { return 45.0f * static_cast<float>(sector - 1); }

private:
    engine::Task FiveDraws();
    // Draws, pays `cost` coins, grants and stores the sector in one transaction, then spins.
    bool Spin(int cost);
    void TurnTo(int sector, int turns);
    void SetButtons(bool interactable);
    void OnNoticeClosed();
};

}  // namespace game
