// The lucky-bag rain: an opening form with the rocking lucky bag (tap it, or Start), then the
// rain form over the whole screen: the seconds left at the top and the start points of the
// bags just above the top edge. The bag that falls is "UI/Btn/FDBtn".
#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "rewards/FDYPanel.h"

namespace content {

using namespace rewardkit;

void BuildFDYPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::FDYPanel>(root, {760, 600}, "福袋雨", "Lucky Bag Rain", box);
    engine::Transform* form = box->transform().Parent();
    panel.OpenForm = box;
    Line("Rule", &box->transform(), {0.5f, 1.0f}, {0, -140}, {700, 80}, "福袋从天而降，点中福袋领取神秘道具!",
          "Lucky bags are falling: tap them to win a mystery prize!", 30);
    engine::SceneObject& item = UiObject("FdItem", &box->transform(), {0.5f, 0.5f}, {0, 30}, {200, 200});
    Icon("Picture", &item.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, art::LuckyBag(root.world())).hitTestable = true;
    panel.fdItem = &item;
    panel.formBtn = item.AddComponent<engine::Button>();
    panel.openBtn = &MakeButton("OpenBtn", &box->transform(), {0.5f, 0.0f}, {0, 140}, {300, 96}, "开始", "Start");

    engine::SceneObject& rainForm = FullScreen("FDYForm", form);
    rainForm.SetActive(false);
    panel.FDYForm = &rainForm;
    // The bags fall below the clock, the call to tap and the close cross.
    engine::SceneObject& bags = FullScreen("Bags", &rainForm.transform());
    engine::SceneObject& clock = UiObject("Clock", &rainForm.transform(), {0.5f, 1.0f}, {0, -60}, {240, 90});
    AddPicture(clock, glm::vec4(0, 0, 0, 0.5f)).hitTestable = false;
    auto* rain = rainForm.AddComponent<game::RainAnime>();
    rain->bagLayer = &bags;
    rain->timeText = &PlainLabel("TimeText", &clock.transform(), {0.5f, 0.5f}, {-30, 0}, {120, 90}, 56, colors::kIron);
    rain->timeText->text = std::to_string(rain->time);
    Line("Seconds", &clock.transform(), {0.5f, 0.5f}, {60, 0}, {80, 90}, "秒", "s", 36);
    Line("Catch", &rainForm.transform(), {0.5f, 1.0f}, {0, -130}, {900, 50}, "快点击福袋!", "Tap the bags!", 30);
    // Start points go by their transforms (what the rain reads), centred on the screen.
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& start = UiObject("Down" + std::to_string(i), &rainForm.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        start.transform().SetLocalPosition({-480.0f + 240.0f * static_cast<float>(i), 440.0f, 0.0f});
        rain->downPostions.push_back(&start);
    }
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& start = UiObject("Italic" + std::to_string(i), &rainForm.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        start.transform().SetLocalPosition({-200.0f + 250.0f * static_cast<float>(i), 440.0f, 0.0f});
        rain->italicPostions.push_back(&start);
    }
    panel.rainAnime = rain;
    // Over both forms.
    engine::SceneObject& corner = UiObject("Corner", form, {1.0f, 1.0f}, {-60, -60}, {0, 0});
    panel.closeBtn = &CloseCross(&corner.transform());
}

void BuildFDBtn(engine::SceneObject& root) {
    engine::UiRect& rect = engine::UiRect::Of(root);
    rect.size = {120, 140};
    engine::Picture& picture = AddPicture(root, colors::kWhite);
    picture.sprite = art::LuckyBag(root.world());
    root.AddComponent<engine::Button>();
}

}  // namespace content
