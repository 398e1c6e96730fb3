// The sign-in calendar: seven day cards in a row. Each card is a button whose children are, in
// order: the day, the energy icon, the reward, then the markers the panel switches (another
// day, today, signed) and the make-up badge of a missed day.
#include "RewardArt.h"
#include "RewardKit.h"
#include "RewardTemplates.h"
#include "content/PanelFrame.h"
#include "rewards/SignPanel.h"

namespace content {

using namespace rewardkit;

void BuildSignPanel(engine::SceneObject& root) {
    engine::SceneObject* box = nullptr;
    auto& panel = PanelFrame<game::SignPanel>(root, {1120, 520}, "每日签到", "Daily Sign-in", box);
    panel.closeBtn = &CloseCross(&box->transform());
    Line("Hint", &box->transform(), {0.5f, 0.0f}, {0, 95}, {1000, 44}, "每天签到领体力，错过的日子可看视频补签",
          "Sign in every day for energy; a missed day can be made up with a video", 26, glm::vec4(0.85f, 0.85f, 0.85f, 1));
    const char* chineseDays[] = {"第1天", "第2天", "第3天", "第4天", "第5天", "第6天", "第7天"};
    for (int i = 0; i < 7; ++i) {
        float x = -450.0f + 150.0f * static_cast<float>(i);
        engine::SceneObject& day = UiObject("Day" + std::to_string(i + 1), &box->transform(), {0.5f, 0.5f}, {x, -10}, {136, 250});
        AddPicture(day, i == 6 ? glm::vec4(0.42f, 0.30f, 0.12f, 1) : glm::vec4(0.30f, 0.33f, 0.38f, 1));
        day.AddComponent<engine::Button>();
        Line("DayName", &day.transform(), {0.5f, 1.0f}, {0, -28}, {130, 44}, chineseDays[i], "Day " + std::to_string(i + 1), 28,
              colors::kIron);
        Icon("EnergyIcon", &day.transform(), {0.5f, 0.5f}, {0, 16}, {84, 84}, art::Energy(root.world()));
        std::string reward = "+" + std::to_string(game::SignPanel::RewardOf(i));
        Line("Reward", &day.transform(), {0.5f, 0.0f}, {0, 56}, {130, 44}, reward + " 体力", reward + " energy", 26);
        // Another day: greyed.
        engine::SceneObject& other = FullScreen("OtherDay", &day.transform());
        AddPicture(other, glm::vec4(0.05f, 0.05f, 0.08f, 0.45f)).hitTestable = false;
        // Today: a bright frame and the call to sign.
        engine::SceneObject& today = FullScreen("Today", &day.transform());
        today.SetActive(false);
        engine::SceneObject& glow = UiObject("Tag", &today.transform(), {0.5f, 0.0f}, {0, 14}, {124, 40});
        AddPicture(glow, colors::kIron).hitTestable = false;
        AddText(FullScreen("Text", &glow.transform()), "签到", "Sign in", 26, colors::kTextDark);
        // Signed: a green veil with a tick.
        engine::SceneObject& signedMark = FullScreen("Signed", &day.transform());
        signedMark.SetActive(false);
        AddPicture(signedMark, glm::vec4(0.10f, 0.45f, 0.20f, 0.70f)).hitTestable = false;
        AddText(FullScreen("Text", &signedMark.transform()), "已签到", "Signed", 30, colors::kWhite);
        // A missed day: make up through a video.
        engine::SceneObject& makeUp = UiObject("MakeUp", &day.transform(), {0.5f, 0.0f}, {0, 14}, {124, 40});
        makeUp.SetActive(false);
        AddPicture(makeUp, kGreen).hitTestable = false;
        AddText(FullScreen("Text", &makeUp.transform()), "补签", "Make up", 24, colors::kWhite);
        panel.checkInButtons.push_back(&day);
    }
}

}  // namespace content
