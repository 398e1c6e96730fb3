// The prize wheel: the wheel with its eight labelled sectors on the left, the pointer fixed
// above it, the price and the two draw buttons on the right.
#include <cmath>

#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "rewards/TurnPanel.h"

namespace content {

using namespace rewardkit;

// Lays out the wheel on the left and the controls on the right, storing in the panel the parts it
// works with later: the close button, wheel, price label and two draw buttons. PanelFrame fills in
// box through its last argument, so it has to run before anything is parented to the box.
void BuildTurnPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::TurnPanel>(root, {1000, 640}, "幸运转盘", "Prize Wheel", box);
    panel.closeBtn = &CloseCross(&box->transform());

    engine::SceneObject& wheel = UiObject("TurnTable", &box->transform(), {0.5f, 0.5f}, {-210, -40}, {500, 500});
    engine::Picture& face = AddPicture(wheel, colors::kWhite);
    face.sprite = art::Wheel(root.world());
    face.hitTestable = false;
    // Sector k rests under the pointer when the wheel is turned by 45° × (k − 1), so it is
    // drawn 45° × (k − 1) clockwise from the top.
    for (int sector = 1; sector <= 8; ++sector) {
        float bearing = 45.0f * static_cast<float>(sector - 1);
        float a = glm::radians(bearing);
        // The bearing runs clockwise from the top, so sine gives x and cosine gives y. Sector 3
        // has bearing 90°, which puts its label at (165, 0), straight to the right of the centre.
        glm::vec2 at = glm::vec2(std::sin(a), std::cos(a)) * 165.0f;
        engine::SceneObject& label = UiObject("Sector" + std::to_string(sector), &wheel.transform(), {0.5f, 0.5f}, at, {130, 90});
        // The label leans by the same angle the other way: sector 3 gets −90°, and once the wheel
        // has turned by 90° the two cancel and its text stands upright under the pointer.
        label.transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -bearing));
        // The text comes from the panel's own prize table, numbered from 1, so the wheel shows
        // what PrizeOf states. A prize without energy gets the thanks text and no icon.
        game::TurnPrize prize = game::TurnPanel::PrizeOf(sector);
        if (prize.energy > 0) {
            Icon("Icon", &label.transform(), {0.5f, 1.0f}, {0, -22}, {46, 46}, art::Energy(root.world()));
            std::string n = std::to_string(prize.energy);
            AddText(UiObject("Text", &label.transform(), {0.5f, 0.0f}, {0, 22}, {130, 40}), "体力×" + n, n + " energy", 24,
                    colors::kTextDark);
        } else {
            AddText(UiObject("Text", &label.transform(), {0.5f, 0.5f}, {0, 0}, {130, 60}), "谢谢参与", "Thanks!", 24,
                    colors::kWhite);
        }
    }
    panel.turnTable = &wheel;
    // A child of the box and not of the wheel, so it stays still while the wheel turns; both use x
    // = −210 to stay in line.
    Icon("Pointer", &box->transform(), {0.5f, 0.5f}, {-210, 225}, {72, 96}, art::Pointer(root.world()));

    engine::SceneObject& side = UiObject("Side", &box->transform(), {0.5f, 0.5f}, {270, -40}, {380, 460});
    Line("Rule", &side.transform(), {0.5f, 1.0f}, {0, -40}, {360, 90}, "转动转盘赢取体力!", "Spin the wheel to win energy!", 30,
          colors::kIron);
    Icon("PriceCoin", &side.transform(), {0.5f, 0.5f}, {-90, 90}, {64, 64}, art::Coin(root.world()));
    panel.price = &PlainLabel("Price", &side.transform(), {0.5f, 0.5f}, {30, 90}, {160, 64}, 40, colors::kIron);
    panel.price->alignment = engine::TextAlignment::MiddleLeft;
    panel.coinDrawBtn = &MakeButton("CoinDrawBtn", &side.transform(), {0.5f, 0.5f}, {0, 0}, {300, 90}, "金币抽奖", "Spin for coins");
    panel.adDrawBtn = &MakeButton("AdDrawBtn", &side.transform(), {0.5f, 0.5f}, {0, -110}, {300, 90}, "看视频抽5次", "5 spins: video");
    if (auto* picture = panel.adDrawBtn->GetComponent<engine::Picture>()) picture->color = kGreen;
}

}  // namespace content
