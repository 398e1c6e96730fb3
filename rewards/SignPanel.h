#pragma once
// The seven-day sign-in calendar: one sign-in per calendar day, energy growing with the day,
// missed days made up through a rewarded video.
#include <array>
#include <vector>

#include "platform/ui/Button.h"
#include "ui/framework/BasePanel.h"

namespace game {

class SignPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "SignPanel";

    // Day states.
    static constexpr int kUnsigned = 0;
    static constexpr int kMarked = 1;
    static constexpr int kSigned = 2;
    // Children of a day's entry.
    static constexpr int kOtherDayMarker = 3;
    static constexpr int kTodayMarker = 4;
    static constexpr int kSignedMarker = 5;
    static constexpr int kMakeUpMarker = 6;  // our own: a missed day that a video can make up

    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<engine::SceneObject>> checkInButtons;
    std::array<int, 7> checkInRecords{};
    int diffDay = 0;
    int signId = 0;
    int rewardDay = 7;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Sign(int id);
    void BuSign(int id);
    // The day's energy; inside the transaction of the sign-in that earns it.
    static void GetReward(engine::World& world, int today);
    // Once the sign-in is saved: the menu's energy label and the alert.
    static void TellRewarded(engine::World& world);
    // Energy points for the day index (0 for day 1); 200 past the seventh day.
    static int RewardOf(int dayIndex);

    // What pressing the entry of day index i does: today's entry signs in, a missed day's asks
    // for the video; the others answer as Sign does.
    void PressDay(int dayIndex);

private:
    void ReadCalendar();
    void DrawMarkers();
    void SaveRecords();
    void StartAfresh();
};

}  // namespace game
