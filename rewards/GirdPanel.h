#pragma once
// The nine-box draw: nine closed boxes over nine fixed prizes; each draw opens one closed box
// at random for good. Two free draws per opening of the panel while fewer than two boxes are
// open, then one per rewarded video.
#include <memory>
#include <vector>

#include "GirdImg.h"
#include "GirdItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/BasePanel.h"

namespace game {

struct GirdPrize {
    int amount;
    int type;  // 1 coins, 2 energy
    const char* log;
};

class GirdPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "GirdPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> freeBtn;
    std::vector<engine::Ref<GirdItem>> Items;
    std::vector<engine::Ref<GirdImg>> imgs;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<int> dwIds{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int drawCount = 0;
    int drawLimitCount = 2;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void DrawBox();
    void AdDrawBox();
    // Grants and opens box dwId in one transaction; the lid lifts and the notice shows once it
    // is saved. False when it could not be saved (the box stays closed).
    bool OnDraw(int dwId);
    static int GetDrawType(int dwId);
    std::shared_ptr<const engine::Sprite> GetImg(int type) const;

    static GirdPrize PrizeOf(int box);

private:
    // Opens a closed box drawn at random, in front of the player; false as OnDraw.
    bool OpenRandomBox();
};

}  // namespace game
