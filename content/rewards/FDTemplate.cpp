// The themed lucky bag: the prompt, the theme's picture (lucky bag, gift box, balloon, shaking
// phone), the bar and the big tap button; the close cross comes in after five seconds.
#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "platform/ui/Slider.h"
#include "rewards/FDPanel.h"

namespace content {

using namespace rewardkit;

void BuildFDPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::FDPanel>(root, {760, 640}, "神秘道具", "Mystery Prize", box);
    panel.closeBtn = &CloseCross(&box->transform());
    panel.fdContext = &PlainLabel("Context", &box->transform(), {0.5f, 1.0f}, {0, -140}, {700, 60}, 32);
    art::SpritePtr pictures[] = {art::LuckyBag(root.world()), art::GiftBox(root.world()), art::Balloon(root.world()), art::Shake(root.world())};
    const char* names[] = {"LuckyBag", "GiftBox", "Balloon", "Shake"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& theme = UiObject(names[i], &box->transform(), {0.5f, 0.5f}, {0, 50}, {200, 200});
        Icon("Picture", &theme.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, pictures[i]);
        theme.SetActive(false);
        panel.FdTypeObj.push_back(&theme);
    }
    engine::Slider& bar = MakeSlider("FdSlider", &box->transform(), {0.5f, 0.0f}, {0, 240}, {560, 34}, 0, 1, 0);
    bar.interactable = false;
    if (engine::UiRect* handle = bar.handleRect.Get()) handle->sceneObject().SetActive(false);
    panel.fdSlider = &bar;
    engine::SceneObject& tap = UiObject("OpenBtn", &box->transform(), {0.5f, 0.0f}, {0, 165}, {320, 96});
    AddPicture(tap, kRed);
    panel.openBtn = tap.AddComponent<engine::Button>();
    panel.fdBtnText = &PlainLabel("Text", &tap.transform(), {0.5f, 0.5f}, {0, 0}, {320, 96}, 40, colors::kWhite);
}

}  // namespace content
