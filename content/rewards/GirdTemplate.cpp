// The nine-box draw: a 3 × 3 grid of cells; in each the prize picture with its amount, under a
// crate lid. The free and the video draw buttons sit at its right, in the same place.
#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "rewards/GirdPanel.h"

namespace content {

using namespace rewardkit;

// Builds the grid row by row from the prizes PrizeOf gives. Items and imgs are filled in the same
// pass, so the index in either list equals the cell's id.
void BuildGirdPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::GirdPanel>(root, {1000, 680}, "九宫格抽奖", "Nine-Box Draw", box);
    panel.closeBtn = &CloseCross(&box->transform());
    panel.sprites = {art::Coin(root.world()), art::Energy(root.world())};
    for (int id = 0; id < 9; ++id) {
        // Column is id % 3 and row is id / 3, with y falling as the row grows. Cell 5 is column 2,
        // row 1, so it lands at (-4, 6). A pitch of 146 for cells of 136 leaves gaps of 10.
        glm::vec2 at{-296.0f + 146.0f * static_cast<float>(id % 3), 152.0f - 146.0f * static_cast<float>(id / 3)};
        engine::SceneObject& cell = UiObject("Box" + std::to_string(id), &box->transform(), {0.5f, 0.5f}, at, {136, 136});
        AddPicture(cell, glm::vec4(0.93f, 0.90f, 0.80f, 1)).hitTestable = false;
        auto* item = cell.AddComponent<game::GirdItem>();
        item->id = id;

        game::GirdPrize prize = game::GirdPanel::PrizeOf(id);
        engine::SceneObject& prizeObject = UiObject("Prize", &cell.transform(), {0.5f, 0.5f}, {0, 14}, {88, 88});
        AddPicture(prizeObject, colors::kWhite).hitTestable = false;
        // The picture gets no sprite here, only the id of the prize it stands for.
        auto* img = prizeObject.AddComponent<game::GirdImg>();
        img->id = id;
        std::string amount = std::to_string(prize.amount);
        AddText(UiObject("Amount", &prizeObject.transform(), {0.5f, 0.0f}, {0, -20}, {136, 32}),
                prize.type == 1 ? amount + " 金币" : amount + " 体力", prize.type == 1 ? amount + " coins" : amount + " energy",
                22, colors::kTextDark);

        // Made after the prize and as large as the cell, so it covers both picture and amount. It
        // hangs under the cell, not the prize, and can be hidden by itself through item->box.
        engine::SceneObject& lid = UiObject("Lid", &cell.transform(), {0.5f, 0.5f}, {0, 0}, {136, 136});
        engine::Picture& lidPicture = AddPicture(lid, colors::kWhite);
        lidPicture.sprite = art::Lid(root.world());
        lidPicture.hitTestable = false;
        AddText(FullScreen("Mark", &lid.transform()), "?", "?", 64, colors::kWhite);
        item->box = &lid;
        panel.Items.push_back(item);
        panel.imgs.push_back(img);
    }
    // Both buttons take the same rectangle, level with the middle row at y 6. Neither is hidden
    // here, so which one shows is decided outside this builder.
    panel.freeBtn = &MakeButton("FreeBtn", &box->transform(), {0.5f, 0.5f}, {310, 6}, {280, 84}, "免费抽取", "Free draw");
    panel.openBtn = &MakeButton("OpenBtn", &box->transform(), {0.5f, 0.5f}, {310, 6}, {280, 84}, "看视频抽取", "Draw: video");
    if (auto* picture = panel.openBtn->GetComponent<engine::Picture>()) picture->color = kGreen;
}

}  // namespace content
